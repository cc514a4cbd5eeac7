/*
 * Gives the system damaged copies of the files it reads, one kind of file to a test, and goes on
 * working with whatever comes of it. A sound file is mostly made by the system itself: written_by
 * plays keys in a trial of its own and keeps the result. The copy is damaged with the dice of the
 * current trial and put into its folder, and then keys are played that make the system read it.
 * Where a graph still appears, use_graph works on it further. The tests only steer and state no
 * expected result of their own.
 */
#include "common/devices/font_table.hpp"
#include "common/text/strings.hpp"
#include "tests/support/key_names.hpp"
#include "tests/support/sample_files.hpp"
#include "tests/system/robustness/damage.hpp"
#include "tests/system/robustness/monkey.hpp"

#include <gtest/gtest.h>

#include <map>

namespace nuv::test {
namespace {

using namespace std::string_literals;
using enum GraphNumber;

/// A file as the system writes it after these keys, in a folder with the samples. It is made once.
const std::string& written_by(const std::string& keys, const std::string& name) {
    // Kept for the whole run, since making a file means playing a full session. The keys and the
    // name together form the key, as one session can leave several files. References handed out
    // stay valid, because a map does not move its entries when it grows.
    static std::map<std::pair<std::string, std::string>, std::string> known;
    std::string& contents = known[{keys, name}];
    // An empty entry counts as not yet made, so a session that leaves an empty file is played
    // again at the next call.
    if (contents.empty()) {
        Trial maker(0);
        maker.files.add_samples();
        contents = maker.play(keys).drive().read(name);
    }
    return contents;
}

// Ends in a space, so that more keys can be added directly.
std::string keys_of(const GraphRecipe& recipe) {
    return open_data(recipe.sample) + std::string(recipe.keys) + " ";
}

const GraphRecipe& any_graph(Trial& trial) {
    return graph_table()[trial.dice.below(graph_table().size())];
}

/// Adds the samples and a damaged file to drive C:.
void provide(Trial& trial, const std::string& name, const std::string& sound_contents) {
    // The samples come first, so that none of them can overwrite a damaged file of the same name.
    trial.files.add_samples();
    trial.files.write(name, damaged(sound_contents, trial.dice));
}

// The damaged file may well be refused. In that case no graph is reached and the trial ends here.
void go_on_to_use_graph(Trial& trial, const std::string& keys) {
    if (press_on_to_graph(trial.play(keys)))
        use_graph(trial);
}

/// Damages a file of the trial's own installation.
void damage_installed(Trial& trial, const std::string& name) {
    // The trial gets its own copy of the installation, so the damage does not reach other trials.
    // The sound file is read from that copy before provide writes over it.
    const std::string path = trial.copy_installation() + name;
    provide(trial, path, trial.files.read(path));
}

// The name of a file in quotes belongs between these two.
const std::string view_file = " F9 F1 Ctrl+Backspace ", browse = " Enter PgDn End Right Right Home Esc Esc ";
// The name typed here is why the callers read "graph.ngf" back from written_by.
const std::string save_as_graph = " Down f Ctrl+Backspace 'graph' Enter ";

/// A box, an ellipse, a text with codes, an arrow with a label, a polyline, and the embedded graph "inner".
const std::string decorate = " Down f 'inner' Enter"
                             " Down w e Left Left Enter Right Right Up F6 F6 F7 Enter"
                             " Down w e F2 Up Up Enter Right Right Up F3 Enter"
                             " Down w e F2 Down Down Enter F6 F10 x Keypad+ 2 Home Tab End Alt+Keypad1 Enter"
                             " Down w e F2 F3 F6 Enter Right Right Up Enter 'top' Enter"
                             " Down w e F2 Down Enter Right Right Enter Down Down Enter Enter"
                             " Down m 'inner' Enter Enter " +
                             times(9, "Right Right Up") + "F2 Enter ";

/// Opens the damaged "graph.ngf", or has a sound graph load, merge or embed it.
void use_graph_file(Trial& trial, const std::string& sound_contents) {
    provide(trial, "graph.ngf", sound_contents);
    // In one trial of four a sound copy is opened first and the damaged file is brought in from
    // there. The copy is called a.ngf so that it comes before graph.ngf by name, and the same keys
    // open it.
    if (trial.dice.one_in(4)) {
        trial.files.write("a.ngf", sound_contents);
        trial.play("z d Enter")
            .play(trial.dice.pick({"Down f Down Space Up Ctrl+Backspace 'graph' Enter",
                                   "Down f Down Backspace Up Ctrl+Backspace 'graph' Enter",
                                   "Down m 'graph' Enter Enter Up Up Up Right Right Right Enter"}));
    } else {
        trial.play("z d Enter");
    }
    // The file may have been refused, and these moves are meant for a graph on the screen.
    if (trial.shows_graphics())
        make_move(trial, trial.dice.pick({"", "Down r Left Up Enter", "Down w o 1|2|3|4|5 Enter Up F7 Ctrl+PrtSc"}));
    use_graph(trial);
}

TEST(DamagedFile, OfData) {
    run_trials(4, [](Trial& trial) {
        const GraphRecipe& recipe = any_graph(trial);
        const std::string name = std::string(recipe.sample) + ".nuv";
        // A sample needs no making, so a single harmless key is enough to have it read from the
        // folder.
        const std::string sound = written_by("Up", name);
        // The head and the sections are small beside the cases.
        const std::size_t front = trial.dice.one_in(2) ? 512 : sound.size();
        // Only the front is damaged and the untouched rest is put behind it. If the front becomes
        // shorter or longer, the whole rest shifts with it. A sample needs at least 512 bytes,
        // because substr throws when it starts beyond the end.
        trial.files.write(name, damaged(sound.substr(0, front), trial.dice) + sound.substr(front));
        // The same file is read twice, first by the viewer and then as data.
        trial.play(view_file + "'" + name + "'" + browse + open_data(recipe.sample));
        if (trial.dice.one_in(3))
            trial.play("F9 F10 Enter End Enter Esc Esc Esc Esc");
        go_on_to_use_graph(trial, std::string(recipe.keys));
    });
}

TEST(DamagedFile, OfConditions) {
    const std::string save = "F8 e '(V1>5 AND NOT V2<3) OR V0<=10' Enter y y Enter 'Some' Enter Space";
    // The saved conditions are first browsed as a file and then loaded for the graph.
    run_trials(2, [&](Trial& trial) {
        provide(trial, "iris.s", written_by(open_data("iris") + save, "iris.s"));
        go_on_to_use_graph(trial, view_file + "'iris.s'" + browse + open_data("iris") + "F8 l Enter s 1");
    });
}

TEST(DamagedFile, OfAGraph) {
    // Seeds 0 to 3 all give Dice(0) and 4 to 7 give Dice(1), so neighbouring trials draw the same
    // graph. The sound file is then made once and damaged in four ways.
    constexpr int trials_with_one_graph = 4;
    run_trials(8, [](Trial& trial) {
        const GraphRecipe& recipe = Dice(trial.seed / trials_with_one_graph).pick(graph_table());
        use_graph_file(trial, written_by(keys_of(recipe) + save_as_graph, "graph.ngf"));
    });
}

TEST(DamagedFile, OfAGraphWithObjectsAndAnEmbeddedGraph) {
    const std::string hosts[] = {keys_of(recipe_for(LinearFit)), keys_of(recipe_for(Histogram3D)),
                                 keys_of(recipe_for(StarIcons)), keys_of(recipe_for(LinearFit)) + "Down m Down l Tab"};
    run_trials(4, [&](Trial& trial) {
        // The hosts take turns by the seed, so four seeds in a row use each of them once.
        const std::string keys = hosts[trial.seed % std::size(hosts)] + decorate + save_as_graph;
        // This one stays sound. The keys of decorate save a file "inner" for themselves, so the
        // making of the host does not depend on it; the trial gets a pie chart under that name.
        trial.files.write("inner.ngf", written_by(keys_of(recipe_for(PieCount)) + save_as_graph, "graph.ngf"));
        use_graph_file(trial, written_by(keys, "graph.ngf"));
    });
}

// These bytes are not made by playing keys, so the trials differ only in the damage and in what is
// done afterwards.
TEST(DamagedFile, OfAnOldGraph) {
    run_trials(3, [](Trial& trial) { use_graph_file(trial, old_graph_file()); });
}

TEST(DamagedFile, OfStyles) {
    const std::pair<GraphNumber, std::string> families[] = {
        {LinearFit, "config.g2d"}, {Scatterplot3D, "config.g3d"}, {StarIcons, "config.gmi"}};
    run_trials(3, [&](Trial& trial) {
        // All three style files are damaged in every trial, so whichever graph is picked next
        // meets a bad one if it reads any of them.
        for (const auto& [graph, name] : families)
            provide(trial, name, written_by(keys_of(recipe_for(graph)), name));
        trial.play(keys_of(any_graph(trial)));
        go_on_to_use_graph(trial, trial.shows_graphics() && trial.dice.one_in(3) ? "Down o Ctrl+R Enter" : "");
    });
}

TEST(DamagedFile, OfTheOutputEnvironment) {
    const std::string draw = keys_of(recipe_for(Histogram));
    run_trials(2, [&](Trial& trial) {
        provide(trial, "config.env", written_by(draw + "Down o Ctrl+S Enter", "config.env"));
        // Two ways on from the same graph, each taken half of the time.
        go_on_to_use_graph(trial, draw + (trial.dice.one_in(2) ? "Down o Ctrl+R Enter Esc" : "Down p"));
    });
}

TEST(DamagedFile, OfTheKitsConfiguration) {
    run_trials(2, [](Trial& trial) {
        provide(trial, "cgi.cfg", written_by("Up", "cgi.cfg"));
        go_on_to_use_graph(trial, keys_of(recipe_for(Histogram)));
    });
}

TEST(DamagedFile, OfAUserGraph) {
    run_trials(3, [](Trial& trial) {
        // Three seeds in a row share one graph, for the same reason as in OfAGraph.
        const GraphRecipe& recipe = Dice(trial.seed / 3).pick(graph_table());
        const std::string add =
            open_data(recipe.sample) + "z u Esc " + std::string(recipe.keys) + " Space Esc 'Mine' Enter";
        // The user graph is added by keys from the menu and then asked for again with the sample
        // it was made from.
        provide(trial, "u_graph.0", written_by(add, "u_graph.0"));
        go_on_to_use_graph(trial, open_data(recipe.sample) + "u 1 Enter 1 Enter");
    });
}

/// The settings of a session with a weight and a report file.
const std::string& sound_settings() {
    return written_by(open_data("iris") + "F2 4 Enter F9 F4 F5 Esc Enter 'Report' Enter Esc", "conf_nuv");
}

TEST(DamagedFile, OfSettings) {
    run_trials(3, [](Trial& trial) {
        provide(trial, "conf_nuv", sound_settings());
        // A second file is damaged beside the settings. Its sound form has three lines of 72
        // bytes: 12 for the name, 58 spaces and the line's end.
        trial.files.write("$192837.del", damaged(times(3, "metaf001.cgm" + std::string(58, ' ') + "\r\n"), trial.dice));
        go_on_to_use_graph(trial, "F8 e 'V1>5' Enter y y Enter Enter Space s 1");
    });
}

// The suffix s is needed: the text begins with a zero byte, and as a plain C string it would be
// empty.
const std::string typed_scatterplot = "\0\x3Biris\r{a comment}\0\x43\0\x3E\0\x3E\x1Bzr\x1Bs1\r\r\r"s;

TEST(DamagedFile, OfAMacro) {
    run_trials(2, [](Trial& trial) {
        provide(trial, "nuvalt01.mac", typed_scatterplot + "h1\r2\r\r\r");
        go_on_to_use_graph(trial, "Ctrl+End Esc Alt+F1");
    });
}

TEST(DamagedFile, OfACommandRun) {
    run_trials(2, [](Trial& trial) {
        provide(trial, "job.jxl", "\xFF\x08\x02\x06My job"s + typed_scatterplot + "\xFF\x02\x04\0h1\r\r\r\r\x1B"s);
        // The settings are sound here and only name the run, so that the damaged job is what gets
        // read.
        trial.files.write("conf_nuv", with_command_run(written_by("Esc", "conf_nuv"), "job.jxl"));
        go_on_to_use_graph(trial, "Space");
    });
}

TEST(DamagedFile, OfImportedText) {
    const std::string import = " Down d Ctrl+I Ctrl+Backspace 'points' Enter Enter";
    run_trials(2, [&](Trial& trial) {
        // Each copy has three lines, so the file has 9, 90 or 9000 of them before the damage.
        provide(trial, "points.dat", times(trial.dice.pick({3, 30, 3000}), "1.5, 2\r\n-9999 4e1\r\n7 8.25\r\n"));
        const GraphNumber graph = trial.dice.pick({LinearFit, SplineFit, Histogram, BoxWhisker, PieChart, Voronoi,
                                                   CategorizedScatterplot, AreaChart, MultiPatternBar, RangeChart});
        go_on_to_use_graph(trial, keys_of(recipe_for(graph)) + import);
    });
}

TEST(DamagedFile, OfAFont) {
    run_trials(2, [](Trial& trial) {
        // The row picks the file to damage and is also the number of steps down in the list of
        // fonts, so both have to be in the same order. Row 0 is left out.
        const int row = trial.dice.between(1, font_table.size() - 1);
        damage_installed(trial, "font/" + str_lower(font_table[row].file_name));
        trial.play("z n " + times(row, "Down") + "Enter Esc" + keys_of(recipe_for(LinearFit)));
        if (trial.shows_graphics())
            go_on_to_use_graph(trial, "Down w e F2 F2 Enter 'Text' F9 F5 Space Tab Space Esc Enter");
    });
}

TEST(DamagedFile, OfADriver) {
    // The first start reads every driver that the kit's configuration names, to learn its class.
    run_trials(2, [](Trial& trial) {
        // One driver is damaged in a trial and the others stay sound.
        damage_installed(trial, "drivers/" + trial.dice.pick<std::string>(
                                                 {"display.drv", "pscolor.drv", "psmono.drv", "hpgl.drv", "cgm.drv"}));
        go_on_to_use_graph(trial, keys_of(recipe_for(Histogram)));
    });
}

TEST(DamagedFile, OfHelp) {
    const std::string options = open_data("iris") + "s 1 Enter Enter ";
    const std::pair<std::string, std::string> readers[] = {
        {"nuv.hlp", "F9 F9 Enter F1 F2 F3 F4 F5 F6 PgUp Enter F6 PgDn Esc"},
        {"gra.hlp", "F9 F9 " + times(7, "PgDn") + "1 6 9 PgUp Esc"},
        {"help-scr.txt", options + "F9 " + times(6, "Down") + "PgDn Esc"},
        {"formula.hlp", options + "v F9 'x' Enter"},
        {"kbr_grhe.hlp", options + "Enter Down F9 F9 " + times(10, "PgDn") + times(10, "PgUp") + "Esc"},
    };
    // There are as many trials as readers, so consecutive seeds give each help file one turn.
    run_trials(std::size(readers), [&](Trial& trial) {
        const auto& [name, keys] = readers[trial.seed % std::size(readers)];
        damage_installed(trial, name);
        trial.play(keys);
    });
}

} // namespace
} // namespace nuv::test
