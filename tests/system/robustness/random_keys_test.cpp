/*
 * Sends seeded random keys to one part of the system after another. Each test gives run_trials a
 * body that plays a way in, then draws from the table of moves suited to that place for as long as
 * the system stays in the state. Helpers then press on to the graph and use it, so that whatever
 * the random keys have set is also drawn, output and saved. The bodies check almost nothing
 * themselves, since a trial throws when the system stops wrongly or leaves bad files. Sample files
 * have to be added before the first key, which starts the system on a copy of them.
 */
#include "tests/system/robustness/monkey.hpp"

#include <gtest/gtest.h>

namespace nuv::test {
namespace {

// clang-format off
constexpr Move front_end_moves[] = {
    {12, "<arrow>"},
    {10, "<letter>"},
    { 6, "<digit>"},
    {12, "Enter"},
    { 4, "Space"},
    { 3, "Esc"},
    { 4, "y|n"},
    { 6, "<any>"},
    { 4, "<mouse>"},
    { 4, "<list> Enter"},
    { 2, "<number> Enter"},
    { 1, "<text> Enter"},
    { 3, "Ctrl+Backspace <name> Enter"},
    { 3, "z j|z|n|p|t|u|r|s|d|b"},
    { 1, "p b <digit> Enter <list> Enter"},
    { 3, "F9 F1|F3|F4|F5|F6|F8|F9|F10"},
    { 2, "F10 Enter <arrows> Enter"},
    { 1, "F1 F1 <arrows> Space|Enter"},
    { 1, "F2 <digit> Enter"},
    { 2, "F8 e <condition> Enter y y|n"},
    { 1, "F4 PgUp"},
    { 1, "Ctrl+Home"},
    { 1, "Ctrl+Home Alt+F1|Alt+F2"},
    { 1, "Alt+F1|Alt+F2|Ctrl+End"},
    { 1, "<burst>"},
};

constexpr Move option_moves[] = {
    {8, "<arrows> Space"},
    {8, "<letter>"},
    {8, "<letter> Ctrl+Backspace <number> Enter"},
    {3, "<letter> <letter> <digit> Enter"},
    {2, "x|y|c|l|v <list> Enter"},
    {2, "f|v Ctrl+Backspace <formula> Enter"},
    {1, "s <condition> Enter y"},
    {1, "F9 <arrow>"},
};

// The weights add up to 97, so the Esc of the last line comes about once in a hundred moves and
// seldom cuts a visit short.
constexpr Move form_moves[] = {
    {20, "<arrow>"},
    {14, "<arrows>"},
    {14, "Space"},
    {14, "<digit>"},
    { 4, "Backspace"},
    { 4, "Enter|Tab|Shift+Tab"},
    { 8, "<number> Enter"},
    { 2, "<formula> Enter"},
    { 2, "<text> Enter"},
    { 2, "<letter>"},
    { 3, "PgUp|PgDn|Home|End|Ins|Del|Ctrl+PgUp|Ctrl+PgDn|Ctrl+Left|Ctrl+Right|Ctrl+Backspace"},
    { 3, "Ctrl+D|Ctrl+D|Ctrl+G|Ctrl+O|Ctrl+M"},
    { 1, "Ctrl+S|Ctrl+R|Ctrl+E|Ctrl+I Ctrl+Backspace <name> Enter Enter"},
    { 1, "F1|F9|Ctrl+C"},
    { 2, "<any>"},
    { 2, "<mouse>"},
    { 1, "Esc"},
};

constexpr Move sketch_moves[] = {
    {8, "<arrows>"},
    {4, "<mouse>"},
    {6, "F2|F2|F3|F4|F4|Ins"},
    {8, "F1|F5|F6|F7|F8|F10|Shift+F5|Shift+F6|Shift+F7|Shift+F8"},
    {3, "Enter <arrow>"},
    {6, "Keypad+|Keypad-|Keypad*|PgUp|PgDn|Home|End|Tab|Shift+Tab|Ctrl+Q|Ctrl+S|Ctrl+End|Ctrl+Backspace|Alt+Keypad1 a"},
    {2, "Del|Backspace|Alt+L|Alt+R|Alt+T|Alt+B"},
    {1, "<text>"},
    {2, "<any>"},
};

// Most of the moves that choose from the window's bar begin with Down, which wakes it.
constexpr Move window_moves[] = {
    {3, "Down p|t|e"},
    {4, "Down f Ctrl+Backspace <name> Enter"},
    {4, "Down f Down Space Up Ctrl+Backspace <name> Enter"},
    {2, "Down f F1 <arrow> Enter|F1"},
    {3, "Down m Ctrl+Backspace 'inner' Enter F4 <mouse> <arrows> <arrows> F2|F3|F6 Enter"},
    {3, "Down m Down m|c|l|r <digit> Enter"},
    {4, "Down r <arrows> <any> <arrows> Enter"},
    {3, "Down w e F2 <arrows> Enter <arrows> Ctrl+PrtSc"},
    {2, "Down w o|c 1|2|3 Enter"},
    {1, "Down w e F2 F2 Enter a F9 F5 Down Space <arrow> Space Tab"},
    {2, "Down <arrow> F9 F9|Enter <any>"},
    {2, "Down Tab"},
    {2, "Down <burst>"},
    {4, "<any>"},
    {4, "<arrow>"},
    {4, "<mouse>"},
    {2, "<letter>"},
};

constexpr Move box_moves[] = {
    {6, "<any>"},
    {2, "<letter>"},
    {2, "Enter|Space|Esc|Ctrl+C"},
    {1, "<mouse>"},
};

constexpr Move viewer_moves[] = {
    {9, "<arrows>"},
    {6, "PgUp|PgDn|Home|End"},
    {2, "<any>"},
    {1, "<mouse>"},
};
// clang-format on

const GraphRecipe& any_of(Trial& trial, std::string_view menu_letters) {
    // Draws from the whole table until the first key of a recipe is one of the letters, which
    // gives each fitting recipe the same chance. At least one recipe must fit, or the loop never
    // ends, and no recipe may have empty keys.
    for (;;)
        if (const GraphRecipe& recipe = graph_table()[trial.dice.below(graph_table().size())];
            menu_letters.find(recipe.keys.front()) != std::string_view::npos)
            return recipe;
}

// First keys of the recipes, where upper and lower case differ: f and F are two entries. The last
// string is the other two and i, so a letter added to one of them belongs there too.
constexpr std::string_view flat_graphs = "phslfFeom", graphs_in_space = "tcdx";
constexpr std::string_view all_graphs = "phslfFeomtcdxi";

void begin_with(Trial& trial, const GraphRecipe& recipe) {
    // The samples come first because the first play copies the files to the drive, and later
    // additions would not reach the system.
    trial.files.add_samples();
    trial.play(open_data(recipe.sample)).play(recipe.keys);
}

/// Visits an editor several times. A setting that it refuses leaves the next visit to begin at that field.
void edit_at_random(Trial& trial, const GraphRecipe& recipe, std::string_view screens) {
    begin_with(trial, recipe);
    for (int visit = 0; visit < 5 && !trial.ended(); ++visit) {
        // The bar is used only when a graph is showing. If the last visit is still stuck in an
        // editor, the moves below go on in it. Of screens such as "g|g|d|d|o" one letter is drawn,
        // here g or d twice as often as o.
        if (trial.shows_graphics())
            make_move(trial, "Down " + std::string(screens));
        // The state is compared as a prefix, so "spec" fits "spec2d" and any other state that
        // begins so.
        make_moves(trial, "spec", form_moves, trial.dice.pick({8, 20, 60}));
        press_on_to_graph(trial);
    }
    use_graph(trial);
}

/// The F9 window's commands go to a shell, which random keys must never reach.
TEST(RandomKeys, ReachNoShell) {
    run_trials(1, [](Trial& trial) {
        // In a real shell the redirection would leave a file named "reached" on the drive, which
        // makes a command that ran visible afterwards.
        trial.play("F9 F8 'echo reached > reached' Enter Space");
        if (trial.drive().has("reached"))
            throw std::runtime_error("a typed command ran in a real shell");
    });
}

TEST(RandomKeys, InTheFrontEnd) {
    run_trials(3, [](Trial& trial) {
        trial.files.add_samples();
        trial.play(open_data(trial.dice.pick({"iris", "cars", "ozone"})));
        for (int round = 0; round < 4; ++round) {
            make_moves(trial, "grafmenu", front_end_moves, 80);
            // An empty state fits whatever program waits, so this one move is played even if the
            // moves before it have left the menu. The loop below then tries up to four times to
            // get back for the next round.
            make_moves(trial, "", window_moves, 1);
            for (int tries = 0; tries < 4 && !trial.in("grafmenu"); ++tries)
                trial.play("Space Esc");
        }
    });
}

TEST(RandomKeys, InTheOptionsOfAGraph) {
    run_trials(4, [](Trial& trial) {
        const GraphRecipe& recipe = any_of(trial, all_graphs);
        trial.files.add_samples();
        // Cuts the recipe before its last Enter, so that the options are still open: "s 1 Enter
        // Enter" would become "s 1 Enter ". The last Enter comes later, from press_on_to_graph.
        trial.play(open_data(recipe.sample)).play(recipe.keys.substr(0, recipe.keys.rfind("Enter")));
        make_moves(trial, "grafmenu", option_moves, trial.dice.between(2, 12));
        if (press_on_to_graph(trial))
            use_graph(trial);
    });
}

TEST(RandomKeys, InThe2DEditor) {
    run_trials(2, [](Trial& trial) { edit_at_random(trial, any_of(trial, flat_graphs), "g|g|d|d|o"); });
}

TEST(RandomKeys, InThe3DEditor) {
    run_trials(1, [](Trial& trial) { edit_at_random(trial, any_of(trial, graphs_in_space), "g|g|g|g|o"); });
}

TEST(RandomKeys, InTheEditorOfIconsAndMatrices) {
    run_trials(1, [](Trial& trial) {
        // The matrix is drawn even when the icons are chosen below, so both branches spend this
        // draw.
        const GraphNumber matrix = trial.dice.pick({GraphNumber::SquareMatrix, GraphNumber::RectangularMatrix});
        edit_at_random(trial, trial.dice.one_in(2) ? recipe_for(matrix) : any_of(trial, "i"), "g|g|g|g|o");
    });
}

TEST(RandomKeys, InTheGraphWindow) {
    run_trials(1, [](Trial& trial) {
        begin_with(trial, any_of(trial, all_graphs));
        // Gives the graph the name 'inner', which one of the window moves asks for after "Down m".
        trial.play("Down f 'inner' Enter");
        for (int round = 0; round < 3 && press_on_to_graph(trial); ++round)
            make_moves(trial, "grafwin", window_moves, 10);
    });
}

TEST(RandomKeys, InDraw) {
    run_trials(1, [](Trial& trial) {
        begin_with(trial, any_of(trial, all_graphs));
        for (int object = 0; object < 6 && press_on_to_graph(trial); ++object) {
            // The first two rounds always take "w e". From the third on, one round in three takes
            // "w o" with 1 or 2 instead. The test of the number comes first, so the early rounds
            // spend no draw on it.
            make_move(trial, object > 1 && trial.dice.one_in(3) ? "Down w o 1|2 Enter" : "Down w e F2|F2|F3");
            make_moves(trial, "grafwin graphics", sketch_moves, 20);
            trial.play("Ctrl+PrtSc");
        }
        use_graph(trial);
    });
}

TEST(RandomKeys, InTheBoxesOfSurfcalcAndErrbox) {
    // A formula with no value anywhere, and two cases, which are too few for a surface or a polynomial.
    const std::string ways_in[] = {
        open_data("iris") + "t 6 Enter f 'z=log(x-1000)' Enter Enter",
        open_data("two") + "t 1 Enter Enter Enter",
        open_data("two") + "f 5 Enter Enter Enter",
    };
    // The body may refer to ways_in, because run_trials calls it only before it returns.
    run_trials(3, [&](Trial& trial) {
        trial.files.add_samples();
        trial.files.add_data("two.nuv", "X,Y,Z\n1,2,3\n2,3,5\n");
        // The seed itself chooses the way in, so the seeds 0, 1 and 2 of a short round cover all
        // three; seed 4 takes the second again.
        trial.play(ways_in[trial.seed % std::size(ways_in)]);
        for (int round = 0; round < 3 && (trial.in("surfcalc") || trial.in("errbox")); ++round) {
            // Of these two calls, the one whose program is not waiting does nothing, so a round
            // suits either box and also follows a change from the first to the second.
            make_moves(trial, "surfcalc", form_moves, 30);
            make_moves(trial, "errbox", box_moves, 1);
        }
        if (press_on_to_graph(trial))
            use_graph(trial);
    });
}

TEST(RandomKeys, InTheViewer) {
    run_trials(1, [](Trial& trial) {
        trial.files.add_samples();
        trial.files.write("empty", "");
        const std::string name = trial.dice.pick({"cars.nuv", "iris.nuv", "cgi.cfg", "n:\\font\\pf.res", "empty."});
        trial.play("F9 F1 Ctrl+Backspace '" + name + "' Enter");
        // The viewer counts as "grafmenu", as the menu does. If a move closes it, the rest of the
        // 40 go to the menu.
        make_moves(trial, "grafmenu", viewer_moves, 40);
    });
}

} // namespace
} // namespace nuv::test
