#pragma once

#include "tests/support/graph_table.hpp"
#include "tests/system/robustness/dice.hpp"

#include <functional>
#include <optional>
#include <set>

namespace nuv::test {

/// The whole system on a folder of its own, with everything that it is sent written down. What goes wrong throws.
class Trial {
public:
    explicit Trial(int seed) : seed(seed), dice(seed) {}

    /// Gives the trial an installation of its own, whose drive N: it may damage. Names that drive within `files`.
    std::string copy_installation();

    /// Keys as in a `GraphRecipe`. The first ones start the system; those after its end are dropped.
    Trial& play(std::string_view keys);
    /// Any line of a script, in the same way.
    Trial& command(const std::string& line);
    /// Whether this is the program that waits, "spec2d", or that and its mode, "grafwin graphics".
    bool in(std::string_view state);
    bool shows_graphics() { return in("grafwin graphics"); }
    bool ended() { return in("none"); }

    /// Drive C: as the system has left it.
    const Folder& drive() const { return drive_; }
    /// Switches the system off, and checks that it has damaged no file and that the graphs it saved can be read.
    void finish();
    /// Keeps the files and the script for a developer, and tells how to run them.
    std::string keep_evidence() const;

    const int seed;
    Dice dice;
    /// What drive C: holds at the start. The trial works on a copy.
    const Folder files;

private:
    Nuv& nuv();
    void check_endings();
    void note_overwrite_answer(const std::string& line);

    const Folder drive_;
    std::optional<Nuv> nuv_;
    std::string script_;
    /// The files that the user may have allowed to be overwritten, in capitals.
    std::set<std::string> may_replace_;
};

/// Runs trials with the seeds 0, 1, 2... and reports each that fails. NUV_TRIALS=FACTOR runs so many times more of
/// them; NUV_TRIALS=FACTOR+SEED begins with that seed, and a factor of 0 runs it alone.
void run_trials(int count, const std::function<void(Trial&)>& body);

/// Keys that choose a data file in the main menu.
std::string open_data(std::string_view name);
/// Answers whatever stands between the main menu, or an editor, and the graph. False if no graph comes.
bool press_on_to_graph(Trial& trial);
/// Does with a graph what users do: an output, the editor's screens, and saving it. Does nothing without a graph.
void use_graph(Trial& trial);

} // namespace nuv::test
