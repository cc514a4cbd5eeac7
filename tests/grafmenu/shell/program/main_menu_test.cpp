/*
 * Drives the menu front end with scripted keys through one or more runs and checks what a run
 * leaves behind: its exit code, the record with its request, and the graphs collected in
 * `prepared`. Keys and screen checks queued on the machine are used up before the keys handed to
 * run(), so a script has to be queued in the order in which the menus will ask for it. Later runs
 * of a test build on earlier ones, because the folder, the block and `prepared` last as long as
 * the fixture.
 */
#include "platform/machine/environment.hpp"
#include "platform/machine/screen.hpp"
#include "tests/grafmenu/shell/program/front_end_runs.hpp"

#include <array>
#include <cstring>

namespace nuv::grafmenu {
namespace {

using testing::ElementsAre;
using MainMenu = FrontEndRuns;

// Exit codes are shared, so the request is checked beside them: 207 comes with SaveStyle and
// GeneralLayout, 205 with SelectGraphFile and BatchPrintFiles, 203 with ShowGraph and
// PrintAndReturn. The runs cannot be reordered, since "z s" needs the graph of the run before it.
TEST_F(MainMenu, EachResultHasItsRequestAndExitCode) {
    open_iris();
    EXPECT_EQ(run("c 1 Enter Enter Enter"), 203);
    EXPECT_EQ(record().request, RequestCode::ShowGraph);
    EXPECT_EQ(run("z s"), 207);
    EXPECT_EQ(record().request, RequestCode::SaveStyle);
    EXPECT_EQ(run("z t Esc Enter Enter Enter"), 207);
    EXPECT_EQ(record().request, RequestCode::GeneralLayout);

    EXPECT_EQ(run("F4 F4 PgUp z r Esc Enter Enter Enter"), 203);
    EXPECT_EQ(record().request, RequestCode::PrintAndReturn);
    EXPECT_EQ(record().print_request.get(), OutputDevice::Printer);
    EXPECT_TRUE(record().batch_mode);

    // Asking for a graph file gives up the current graph and clears the batch mode that the last
    // run had set. The next run relies on this: its "z s" no longer ends the run, so the "b" after
    // it does.
    EXPECT_EQ(run("z d"), 205);
    EXPECT_EQ(record().request, RequestCode::SelectGraphFile);
    EXPECT_EQ(record().graph_kind, GraphKind::None);
    EXPECT_FALSE(record().batch_mode);
    EXPECT_EQ(run("z s b"), 205) << "there is no graph whose style could be saved";
    EXPECT_EQ(record().request, RequestCode::BatchPrintFiles);
    EXPECT_EQ(run("Esc"), 211);
}

TEST_F(MainMenu, TheScreenColoursGoOnlyToTheGraphFilesTheBatchAndTheLayoutWindow) {
    using Colours = std::array<std::uint8_t, sizeof(ScreenColours)>;
    // Copies the structure into an array of exactly its size, which EXPECT_EQ can compare as a
    // whole.
    const auto handed_on = [&] {
        Colours bytes;
        const ScreenColours colours = deref(record().screen_colours);
        std::memcpy(bytes.data(), &colours, bytes.size());
        return bytes;
    };
    const Colours built_in{0x03, 0x05, 0x04, 0x02, 0x01, 0x20, 0x07, 0x07};
    // default_colours() overwrites the array from the front; bytes beyond its length would keep
    // the built-in values. It must not be longer than the array, as the copy does not check for
    // room.
    Colours front_end = built_in;
    std::ranges::copy(default_colours(), front_end.begin());

    open_iris();
    run("c 1 Enter Enter Enter");
    EXPECT_EQ(handed_on(), built_in);
    run("z s");
    EXPECT_EQ(handed_on(), built_in);
    run("z t Esc Enter Enter Enter");
    EXPECT_EQ(handed_on(), front_end);
    run("z t Esc z d");
    EXPECT_EQ(handed_on(), front_end);
    run("z b");
    EXPECT_EQ(handed_on(), front_end);
}

TEST_F(MainMenu, TheGlobalOptionsShowTheFontsNameAtColumn48) {
    // Only queued here: the check runs inside run("Esc Esc"), once "z" has been handled.
    machine.keys("z").then([&] {
        std::string shown;
        // Rows and columns count from 1 but the cells from 0, so row 18, column 48 is cell 17 *
        // text_columns + 47. The nine cells take in one blank before the name and three after it.
        for (int column = 48; column < 48 + 9; ++column)
            shown += machine::text_cells()[(18 - 1) * machine::text_columns + column - 1].character;
        EXPECT_EQ(shown, " FIXED   ") << machine.screen();
    });
    run("Esc Esc");
}

TEST_F(MainMenu, VariablesOptionsAndTitleComeBackInTheNextRun) {
    open_iris();
    machine.keys("z z").type("Petals").keys("Enter Esc e 1 Enter Ctrl+Backspace").type("3 4").keys("Enter Enter");
    run("f 5 1 Enter t 9 9 Enter Enter");
    // Bare Enters accept what is offered, so the values checked below must have been kept from the
    // run before. The digits 5 1 and 9 9 typed there are the cases 51 and 99.
    run("Enter Enter Enter Enter");

    ASSERT_EQ(prepared.size(), 2u);
    EXPECT_EQ(prepared[1].graph, GraphNumber::LineChart);
    EXPECT_THAT(prepared[1].variables, ElementsAre(3, 4));
    EXPECT_EQ(prepared[1].first_case, 51);
    EXPECT_EQ(prepared[1].last_case, 99);
    EXPECT_EQ(prepared[1].graph_header, "Petals");

    // The range 51 to 99 must not pass to another data file, which starts again with all its
    // cases, 1 to 144.
    machine.keys("F1 Ctrl+Backspace").type("airline");
    run("Enter Enter Enter Enter Enter");
    EXPECT_EQ(prepared.back().first_case, 1);
    EXPECT_EQ(prepared.back().last_case, 144);
}

TEST_F(MainMenu, AllHundredVariablesOfAMatrixComeBack) {
    std::string names = "V1", values = "1";
    for (int i = 2; i <= 120; ++i)
        names += ",V" + std::to_string(i), values += ",1";
    folder.add_data("wide.nuv", names + "\n" + values + "\n");
    // The range 21-120 holds 120 - 21 + 1 = 100 variables, and its last one has a three-digit
    // number.
    machine.keys("F1").type("wide").keys("Enter m 1 Enter Ctrl+Backspace").type("21-120");
    run("Enter Enter Enter");
    run("Enter Enter Enter Enter");
    EXPECT_EQ(prepared.back().variables.size(), 100u);
    EXPECT_EQ(prepared.back().variables.back(), 120);
}

TEST_F(MainMenu, ABatchGoesOnByItselfAndThenGivesTheOptionsWindowBack) {
    open_iris();
    machine.keys("b Enter 6 Enter Ctrl+Backspace").type("2-4");
    run("Enter Enter Enter");
    // No keys are given: the batch itself must prepare the graphs of variables 3 and 4 after that
    // of variable 2.
    run();
    run();
    EXPECT_EQ(record().request, RequestCode::PrintAndReturn);
    ASSERT_EQ(prepared.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_THAT(prepared[i].variables, ElementsAre(i + 2));

    then_expect("Batch:  OFF");
    machine.keys("Enter Enter Enter");
    then_expect("display cases From");
    run("Enter");
    EXPECT_EQ(record().request, RequestCode::ShowGraph);
}

TEST_F(MainMenu, ABatchStopsWhenItsGraphWasBrokenOff) {
    open_iris();
    run("b Enter 2 Enter Enter Enter");
    EXPECT_THAT(prepared.back().variables, ElementsAre(1, 1));
    // Set between the runs, as if the graph just shown had been interrupted. The next run must ask
    // before going on, and `prepared` staying at one entry proves that no further graph was begun.
    record().batch_broken = true;
    then_expect("Break current action");
    EXPECT_EQ(run("y Esc"), 211);
    EXPECT_EQ(prepared.size(), 1u);
}

TEST_F(MainMenu, ABatchOfFailuresEnds) {
    preparation_succeeds = false;
    open_iris();
    EXPECT_EQ(run("z p Esc b Enter Enter Enter Enter Esc"), 211);
    // Failed preparations are recorded too. All five happen within a single run, which still comes
    // to an end instead of trying for ever.
    EXPECT_EQ(prepared.size(), 5u);
}

TEST_F(MainMenu, AFailedPreparationDoesNotSpoilTheStyleToSave) {
    open_iris();
    run("s 1 Enter Enter Enter");
    preparation_succeeds = false;
    run("Enter Enter Enter z s");
    EXPECT_EQ(deref(block).arena.back(), 1);
}

TEST_F(MainMenu, AGraphIsAddedToTheMenuLoadedAndDeleted) {
    open_iris();
    run("z u Esc h 1 Enter Enter Enter o Enter");
    then_expect("Add current graph to menu as");
    machine.type("lying").keys("Enter z u Esc");
    // Makes a different graph the current one, so the horizontal histogram found below can only
    // come from the menu entry "lying".
    run("s 1 Enter Enter Enter");

    machine.keys("u");
    then_expect("1 - lying");
    run("Enter Enter Enter Enter Enter");
    EXPECT_EQ(prepared.back().graph, GraphNumber::Histogram);
    EXPECT_EQ(prepared.back().options.orientation.get(), OrientationChoice::Horizontal);

    run("u Del Esc");
    EXPECT_FALSE(folder.has("u_graph.0"));
}

TEST_F(MainMenu, ACaseSelectionLastsButAPointSelectionEndsWithAGraphThatCannotMark) {
    open_iris();
    machine.keys("s 1 Enter Enter s e").type("v5=1");
    run("Enter y Enter");
    run("Enter Enter Enter");
    EXPECT_TRUE(prepared.back().marks && prepared.back().selects);
    // The condition was entered from the graph's own options, so a graph that cannot mark points
    // ends it altogether.
    run("h 1 Enter Enter Enter Enter");
    EXPECT_FALSE(prepared.back().marks || prepared.back().selects);

    // This condition is entered with F8 from the main menu instead. It outlasts the graph in
    // between and still selects cases, but marks none.
    machine.keys("F8 e").type("v5=2");
    run("Enter y n PgUp Enter Enter Enter Enter");
    run("s 1 Enter Enter Enter");
    EXPECT_TRUE(prepared.back().selects);
    EXPECT_FALSE(prepared.back().marks);
}

TEST_F(MainMenu, ANewSessionDoesNotBringBackAConditionThatWasReplaced) {
    open_iris();
    machine.keys("F8 e").type("v5=1").keys("Enter y y Enter Enter Space F8 F8 e Ctrl+Backspace").type("v5=2");
    run("Enter y n Esc n");
    // Without a stored condition the last check would prove nothing, since there would be none to
    // bring back.
    ASSERT_TRUE(folder.has("iris.s"));

    deref(block).fresh_start = true;
    run("s 1 Enter Enter Enter");
    EXPECT_FALSE(prepared.back().selects);
}

TEST_F(MainMenu, TheSelectionOfADataFileThatIsGoneDoesNotPassToTheNext) {
    open_iris();
    machine.keys("F8 e").type("v1>5");
    run("Enter y n s 1 Enter Enter Enter");
    // Removed between the runs, so the next one starts with a selection whose data file no longer
    // exists.
    folder.remove("iris.nuv");

    machine.keys("Space F1 Ctrl+Backspace").type("cars");
    run("Enter Enter Enter Enter");
    EXPECT_FALSE(prepared.back().selects);
}

TEST_F(MainMenu, CaseNumbersStayAsLabelsInAFileWithoutCaseNames) {
    open_iris();
    run("s 1 Enter Enter l 0 Enter Enter");
    run("Enter Enter Enter");
    EXPECT_EQ(prepared.back().options.case_labels.value(), 0);
}

TEST_F(MainMenu, PgDnDropsTheDataFileAndAsksForOneAsF1Does) {
    machine.keys("PgDn").type("iris").keys("Enter PgDn");
    then_expect("F1 - data file: NONAME");
    run("Esc PgUp Esc");
}

TEST_F(MainMenu, PrintAndReturnAsksForAnOutputWhenTheDiskFileIsGivenUp) {
    open_iris();
    // One F4 chooses a disk file, where two choose the printer. The last Esc gives up the question
    // for the file's name.
    machine.keys("F4 PgUp z r Esc s 1 Enter Enter Enter Esc");
    then_expect("Set printer (or disk file)");
    run("Space Esc");
}

TEST_F(MainMenu, AMissingFormulaIsAskedForEvenWithTheOptionsWindowOff) {
    open_iris();
    machine.keys("z p Esc f 9 Enter").type("sin(x").keys("Enter");
    then_expect("Unmatched parenthesis.");
    // The rejected text stays in the field, so End and one bracket are enough to make it "sin(x)".
    machine.keys("End").type(")").keys("Enter");
    then_expect("UPDATE;");
    run("Enter");
    EXPECT_EQ(prepared.back().options.custom_function.text(), "sin(x)");
}

TEST_F(MainMenu, CategoriesStepFromANumberToBoundariesToIntegers) {
    open_iris();
    run("h 1 Enter Enter Enter x 8 Enter Enter");
    EXPECT_EQ(prepared.back().options.x_categories.mode, TextMode::EqualSteps);
    EXPECT_EQ(prepared.back().options.x_categories.count, 8);

    // Four boundaries enclose three categories: 4 to 5, 5 to 6.5 and 6.5 to 8. Hence the count of
    // 3, not 4.
    machine.keys("Enter Enter Enter x").type("4 5 6.5 8");
    run("Enter Enter");
    EXPECT_EQ(prepared.back().options.x_categories.text(), "4 5 6.5 8");
    EXPECT_EQ(prepared.back().options.x_categories.count, 3);

    run("Enter Enter Enter x Enter");
    EXPECT_EQ(prepared.back().options.x_categories.mode, TextMode::Integer);
}

TEST_F(MainMenu, ATypedPathToTheKitsConfigurationIsTried) {
    // The copy has to be made before the original is removed, as it is read from there.
    folder.write("kit/cgi.cfg", folder.read("cgi.cfg"));
    folder.remove("cgi.cfg");
    machine::set_environment("CGIPATH", "");
    open_iris();
    machine.keys("s 1 Enter Enter Enter");
    then_expect("Enter path to CGI.CFG");
    machine.type("kit");
    EXPECT_EQ(run("Enter"), 203);
}

TEST_F(MainMenu, AnOutputNameTooLongForTheDevicesSwitchesOutputOff) {
    // Creates the directories, so that the name typed below, 39 characters long, can fail only by
    // its length.
    folder.write("aaaaaaaa/bbbbbbbb/cccccccc/x", "");
    open_iris();
    machine.keys("F4 PgUp s 1 Enter Enter Enter Ctrl+Backspace")
        .type("aaaaaaaa\\bbbbbbbb\\cccccccc\\dddddddd.txt")
        .keys("Enter Enter");
    then_expect("Redirection impossible");
    EXPECT_EQ(run("Space"), 203);
    // Six lines of 79 characters and a line end make 6 * 81 = 486 bytes. With an output file there
    // would be a seventh line, and 567 bytes.
    EXPECT_EQ(folder.read("conf_nuv").size(), 486u);
}

} // namespace
} // namespace nuv::grafmenu
