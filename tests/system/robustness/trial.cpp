/*
 * Runs the whole system on a copy of a prepared folder and judges what it leaves behind. Keys are
 * broken up into single script commands, and each is written down, sent, and followed by a look at
 * the programs that have ended. The first command or question about the state copies `files` to
 * the drive and starts the system, so the files must be complete by then. Problems are thrown as
 * exceptions, which run_trials turns into test failures with the seed and a folder to replay,
 * before it goes on to the next seed.
 */
#include "tests/system/robustness/trial.hpp"

#include "codes/exit_code.hpp"
#include "common/text/strings.hpp"
#include "package/nuv/supervisor/key_names.hpp"
#include "package/nuv/supervisor/supervisor.hpp"
#include "tests/support/graph_files.hpp"
#include "tests/system/robustness/damage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace nuv::test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view own_nuv = "own/bin/nuv", own_drive_n = "own/share/nuv/";
constexpr auto whole_tree = fs::copy_options::recursive | fs::copy_options::copy_symlinks;

// A trial that called copy_installation has a program of its own in its folder, and that one must
// run, since it finds its drive N: beside itself.
std::string nuv_for(const Folder& folder) {
    return folder.has(own_nuv) ? folder.path(own_nuv) : program_path("nuv");
}

/// A drawing that the window refuses is a matter of its settings; a file that it refuses was written wrongly.
void check_graph_file(const std::string& name, const std::string& contents) {
    // The file is read in a folder of its own, so it has to load without the data and settings of
    // the trial that saved it.
    const Folder folder;
    folder.write("saved.ngf", contents);
    Nuv reader(folder);
    open_first_graph_file(reader);
    if (reader.state() == "grafwin graphics")
        return;
    const std::string screen = reader.screen();
    for (const std::string_view complaint : {"Unable to load", "Error No  60"})
        if (screen.find(complaint) != std::string::npos)
            throw std::runtime_error(name + " was saved and cannot be loaded:\n" + screen);
}

/// What the trials of a test have sent, for the figures of a long round.
struct Tally {
    long keys = 0, mouse_moves = 0;
};
// Shared by all trials of a test; run_trials clears it at the start.
Tally tally;

void count_sent(const std::string& line) {
    const auto words = static_cast<long>(package::split_words(line).size());
    // The first word is the command: "key Down Down Enter" is four words and three keys.
    if (line.starts_with("key ") || line.starts_with("burst "))
        tally.keys += words - 1;
    else if (line.starts_with("mouse ") || line.starts_with("click "))
        ++tally.mouse_moves;
}

struct Seeds {
    int first = 0, count = 0;
};

// With a short round of 3, "10" runs the seeds 0..29 and "2+7" the seeds 7..12. "0+5" gives a
// count of 0, which is raised to 1, so seed 5 runs alone. A setting that is no number leaves the
// defaults.
Seeds seeds_for(int short_round) {
    int factor = 1, first = 0;
    if (const char* setting = std::getenv("NUV_TRIALS"))
        std::sscanf(setting, "%d+%d", &factor, &first);
    return {.first = first, .count = std::max(factor * short_round, 1)};
}

/// Leaves a text screen of an editor or an error box, and says whether the graph is back.
bool escape_to_graph(Trial& trial) {
    // The limit ends the loop even if a screen ignores Esc or the system has stopped, when play
    // drops the keys.
    constexpr int deepest_window = 4;
    for (int depth = 0; depth < deepest_window && !trial.shows_graphics() && !trial.in("grafmenu"); ++depth)
        trial.play("Esc");
    return trial.shows_graphics();
}

} // namespace

std::string Trial::copy_installation() {
    // nuv looks for everything beside its own file, so that alone must be no link.
    const fs::path programs = fs::path(files.path(own_nuv)).parent_path();
    fs::create_directories(programs);
    // All entries but nuv become links, which hold the path as it is given here, so NUV_PROGRAMS
    // must be absolute.
    for (const auto& program : fs::directory_iterator(NUV_PROGRAMS))
        fs::copy(program, programs / program.path().filename(),
                 program.path().filename() == "nuv" ? fs::copy_options::none : fs::copy_options::create_symlinks);
    fs::create_directories(files.path(own_drive_n));
    // A true copy and no link, so that damage done to it stays within the trial.
    fs::copy(NUV_DRIVE_N, files.path(own_drive_n), whole_tree);
    return std::string(own_drive_n);
}

Nuv& Trial::nuv() {
    if (!nuv_) {
        // The only copy from `files` to the drive. A data file added to `files` later would be
        // missing on the drive, and finish would report it as changed.
        fs::copy(files.path(), drive_.path(), whole_tree);
        nuv_.emplace(drive_, nuv_for(drive_));
        check_endings();
    }
    return *nuv_;
}

Trial& Trial::play(std::string_view keys) {
    // A key at a time, because any may be the last.
    for (const std::string& line : script_of_keys(keys)) {
        // Text is sent a character at a time: "type a b" becomes "key a", "key Space" and "key b".
        const std::string_view rest = std::string_view(line).substr(line.find(' ') + 1);
        if (line.starts_with("type "))
            for (const char character : rest)
                command(character == ' ' ? "key Space" : std::string("key ") + character);
        else
            for (const std::string_view name : package::split_words(rest))
                command("key " + std::string(name));
    }
    return *this;
}

Trial& Trial::command(const std::string& line) {
    if (ended())
        return *this;
    // Keys that follow each other share a line of the script until it has 100 characters: after
    // "key F1", the command "key Enter" makes it "key F1 Enter". In an empty script rfind gives
    // npos, and adding 1 makes that 0.
    const std::size_t last_line = script_.rfind('\n') + 1;
    if (line.starts_with("key ") && script_.compare(last_line, 4, "key ") == 0 && script_.size() - last_line < 100)
        script_ += line.substr(line.find(' '));
    else
        script_ += '\n' + line;
    // The screen has to be read before the key is sent, because the answer takes the question
    // away. The script is already extended by now, so it includes a key that stops the system.
    note_overwrite_answer(line);
    nuv().command(line);
    count_sent(line);
    check_endings();
    return *this;
}

bool Trial::in(std::string_view state) {
    return nuv().state().starts_with(state);
}

void Trial::note_overwrite_answer(const std::string& line) {
    if (!line.starts_with("key ") && !line.starts_with("burst "))
        return;
    const auto keys = package::split_words(line);
    if (std::ranges::none_of(keys, [](std::string_view key) { return key == "Enter" || key == "y" || key == "Y"; }))
        return;
    // The question stands above the name in a framed window.
    const std::string screen = nuv().screen();
    const std::size_t question = screen.find(" OVERWRITE? (Y/N) ");
    // Without a question the search for the line's end starts at npos and fails too, so start
    // becomes 0.
    const std::size_t start = screen.find('\n', question) + 1;
    if (question == std::string::npos || start == 0)
        return;
    // The first word of that line is the frame and the second the name. Drive and folders are cut
    // off, so "c:\data\iris.nuv" is kept as "IRIS.NUV", the form in which finish looks it up.
    const auto words = package::split_words(std::string_view(screen).substr(start, screen.find('\n', start) - start));
    if (words.size() > 1)
        may_replace_.insert(str_upper(words[1].substr(words[1].find_last_of("\\:") + 1)));
}

void Trial::check_endings() {
    for (const std::string& ending : nuv_->ended()) {
        // An ending is a program and its code, such as "grafmenu 211". It is accepted if the code
        // leads to another program, if it is one of the codes with which grafmenu may leave, or if
        // it is "errbox 255".
        const int code = std::stoi(ending.substr(ending.find(' ')));
        const bool leaves = ending.starts_with("grafmenu") && code >= static_cast<int>(ExitCode::ModuleBase) &&
                            code < static_cast<int>(ExitCode::NoBlock);
        if (package::program_after(code).empty() && !leaves && ending != "errbox 255")
            throw std::runtime_error("the system stopped with " + ending);
    }
}

void Trial::finish() {
    // Switched off first, so that the files are compared when nothing writes to them any more.
    // Nothing may be asked of the system afterwards, as that would start it again.
    nuv_.reset();
    // Goes through the files of the start, so a data file that was deleted is found as well as one
    // that was altered. Those whose overwriting the user may have allowed are passed over.
    for (const std::string& name : files.list())
        if (name.ends_with(".nuv") && (!drive_.has(name) || drive_.read(name) != files.read(name)) &&
            !may_replace_.contains(str_upper(name.substr(name.rfind('/') + 1))))
            throw std::runtime_error("the data file " + name + " was changed");
    for (const std::string& name : drive_.list()) {
        if (name.ends_with(".draft"))
            throw std::runtime_error(name + " was left behind");
        // Graph files that are still as they were at the start need no check; new and altered ones
        // must load.
        if (name.ends_with(".ngf") && (!files.has(name) || drive_.read(name) != files.read(name)))
            check_graph_file(name, drive_.read(name));
    }
}

std::string Trial::keep_evidence() const {
    const Folder scratch;
    const std::string kept = scratch.path() + "-failed";
    // Keeps the files of the start and not the drive as it was left, because the script is to be
    // played again from the beginning.
    fs::copy(files.path(), scratch.path("c"), whole_tree);
    scratch.write("script", script_ + '\n');
    // The new name belongs to no Folder, so the files outlast `scratch`.
    fs::rename(scratch.path(), kept);
    const std::string program = files.has(own_nuv) ? kept + "/c/" + std::string(own_nuv) : program_path("nuv");
    return "NUV_SHELL=/bin/true " + program + " --script " + kept + "/script " + kept + "/c\nThe script:" + script_;
}

void run_trials(int count, const std::function<void(Trial&)>& body) {
    // Replaces any setting of the caller, so that commands typed by chance do nothing.
    setenv("NUV_SHELL", "/bin/true", /*overwrite=*/1);
    unsetenv("NUV_PRINT");
    // A trial starts a dozen short programs, and a search for leaks at the end of each would take half of its time.
    setenv("ASAN_OPTIONS", "detect_leaks=0:malloc_context_size=2:quarantine_size_mb=8", /*overwrite=*/0);
    const Seeds seeds = seeds_for(count);
    tally = {};
    // The count goes on over the tests of a process, so only the difference belongs to this one.
    const int damaged_before = damaged_count();
    for (int seed = seeds.first; seed < seeds.first + seeds.count; ++seed) {
        // Declared outside the try block, because the handler still needs its files and script.
        Trial trial(seed);
        try {
            body(trial);
            trial.finish();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "Seed " << seed << ": " << failure.what() << "\nRun this test again with NUV_TRIALS=0+"
                          << seed << ", or\n"
                          << trial.keep_evidence();
        }
    }
    std::printf("%d trials: %ld keys, %ld mouse moves and clicks, %d damaged files\n", seeds.count, tally.keys,
                tally.mouse_moves, damaged_count() - damaged_before);
}

std::string open_data(std::string_view name) {
    // The spaces at both ends let callers join more keys directly, as in open_data("iris") + "t 6
    // Enter".
    return " F1 Ctrl+Backspace '" + std::string(name) + "' Enter ";
}

bool press_on_to_graph(Trial& trial) {
    // An editor or error box is first left with Esc. From the main menu, or if that Esc led there,
    // the keys below answer the questions before the graph, each sent only while the menu still
    // waits.
    if (!trial.in("grafmenu") && escape_to_graph(trial))
        return true;
    // Esc leaves a field that refuses its text.
    for (const char* key : {"Enter", "Enter", "Enter", "Enter", "Esc", "Enter", "Enter", "Enter"})
        if (trial.in("grafmenu"))
            trial.play(key);
    return escape_to_graph(trial);
}

void use_graph(Trial& trial) {
    // Down wakes the bar, and does no harm if that is awake.
    const std::string output = trial.dice.pick({"Down p", "Down t", "Down e"});
    const std::string screens = trial.dice.pick({"Down g Ctrl+D", "Down o Ctrl+G", "Down g Down Space"});
    // Every step needs the graph back on the screen. If one ends elsewhere, escape_to_graph tries
    // to return, and the remaining steps are left out if it cannot.
    for (const std::string& keys : {output, screens, std::string("Down f Ctrl+Backspace 'used' Enter")})
        if (escape_to_graph(trial))
            trial.play(keys);
}

} // namespace nuv::test
