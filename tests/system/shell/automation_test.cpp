/*
 * Tests the front end through macros, command runs, the mouse and its reports. Each Nuv is one
 * session on the fixture's folder, so settings, macros, reports and print jobs pass from one
 * session to the next through the files there. Where a test depends on what a session writes at
 * its end, that session is closed by a block or is a temporary object, before the folder is read
 * or the next one starts. Removing conf_nuv between sessions makes the later one start without the
 * remembered settings.
 */
#include "tests/support/nuv.hpp"
#include "tests/support/sample_files.hpp"

#include <gtest/gtest.h>

namespace nuv::test {
namespace {

using namespace std::string_literals;
using Ended = std::vector<std::string>;

/// Places in the settings file.
constexpr std::size_t line = 81, word = 5, words = 4 * line;
// Four lines of 81 characters come before the words, so they begin at 324, and the sixth word at
// 324 + 25 = 349.
constexpr std::size_t report_style = words + 5 * word;

/// The front end worked by macros, command runs and the mouse, and its reports.
struct Automation : testing::Test {
    Folder folder;

    Automation() { folder.add_samples(); }

    /// Leaves a command file for the next start, as the package's command language does.
    void prepare_command_run(const std::string& commands) {
        // This session only makes the settings file that the next line changes. It is a temporary,
        // so it has ended before the file is read.
        Nuv(folder).keys("Esc");
        folder.write("conf_nuv", with_command_run(folder.read("conf_nuv"), "job.jxl"));
        folder.write("job.jxl", commands);
    }

    /// Types a condition and saves it as "iris.s", which every report style but the first reports.
    static void save_a_condition(Nuv& nuv) {
        nuv.keys("F8 e").type("v1>5").keys("Enter y y Enter Enter").expect("is SAVED as").keys("Space");
    }
};

TEST_F(Automation, ARecordedMacroLoadsTheFileAgainInALaterSession) {
    {
        Nuv nuv(folder);
        nuv.keys("Ctrl+Home F1").type("{flowers}iris").keys("Enter").expect("150c * 5v").expect("RECORDING MACRO");
        nuv.keys("s Ctrl+Home Alt+F2").expect("Macro AltF02 saved");
        nuv.keys("Space Ctrl+End").expect("{flowers}iris");
    }
    // Without the settings the next session starts with no file, as "NONAME" confirms, so the 150
    // cases seen later can only come from the macro.
    folder.remove("conf_nuv");
    Nuv nuv(folder);
    nuv.expect("NONAME").keys("Alt+F3").expect("Macro nuvAlt03.mac not found");
    nuv.keys("Space Alt+F2").expect("150c * 5v").expect("regular scatterplots");
}

TEST_F(Automation, AMacroIsRecordedAndPlayedAcrossItsGraphs) {
    Nuv nuv(folder);
    nuv.keys("F1").type("iris").keys("Enter Ctrl+Home s 1 Enter Enter Enter");
    const Picture scatterplot = nuv.picture();
    nuv.keys("Space Esc").expect("RECORDING MACRO").keys("h 1 Enter 2 Enter Enter Enter");
    const Picture histogram = nuv.picture();
    nuv.keys("Space Esc Ctrl+Home Alt+F1 Space");
    // The macro holds the keys given to the menu, with \r for Enter. The Space and Esc that left
    // each graph are not in it, which is why the replay below sends them itself between the two
    // pictures.
    EXPECT_EQ(folder.read("nuvalt01.mac"), "s1\r\r\rh1\r2\r\r\r");

    folder.remove("conf_nuv");
    Nuv later(folder);
    EXPECT_EQ(later.keys("F1").type("iris").keys("Enter Alt+F1").picture(), scatterplot);
    EXPECT_EQ(later.keys("Space Esc").picture(), histogram);
    // The macro has run out here, so l reaches the menu as an ordinary key.
    later.keys("Space Esc l").expect("regular line");
}

TEST_F(Automation, ACommandRunPrintsItsGraphsWithARecordForEachStart) {
    // F1 and the file; F9, F4 twice for the printer; "print and Return"; the graph.
    const std::string print_a_scatterplot = "\0\x3Biris\r\0\x43\0\x3E\0\x3E\x1Bzr\x1Bs1\r\r\r"s;
    // The s suffix keeps the zero bytes, at which a plain literal would end on its way into a
    // std::string.
    prepare_command_run(print_a_scatterplot + "\xFF\x02\x04\0h1\r\r\r\r\x1B"s);
    Nuv nuv(folder);
    // No key is sent: starting the session is enough to play the run to its end, and each of the
    // two graphs leaves a print job.
    EXPECT_EQ(nuv.state(), "none");
    EXPECT_EQ(folder.list("spool").size(), 2u);
    EXPECT_EQ(folder.read("conf_nuv").substr(report_style, word), "    4");
}

TEST_F(Automation, ACommandRunSetsItsHeaderTypesItsKeysAndEnds) {
    prepare_command_run("\xFF\x08\x02\x06My job\0\x3Biris\r\x1B"s);
    Nuv nuv(folder);
    // The same ending as when a user leaves with Ctrl+Break and y.
    EXPECT_EQ(nuv.ended(), Ended{"grafmenu 211"});
    const std::string settings = folder.read("conf_nuv");
    EXPECT_TRUE(settings.starts_with("My job "));
    EXPECT_NE(settings.find("iris.NUV"), std::string::npos);
}

TEST_F(Automation, AFailingCommandRunLeavesItsScreenAndItsMark) {
    prepare_command_run("\0\x3Bnowhere\r abc"s);
    Nuv nuv(folder);
    EXPECT_EQ(nuv.ended(), Ended{"grafmenu 211"});
    // The mark replaces the commands in the command file itself.
    EXPECT_EQ(folder.read("job.jxl"), "4");
    EXPECT_EQ(folder.read("~nuv.scr").size(), 4000u);
}

TEST_F(Automation, TheMouseAloneReachesTheVariablesOfAGraph) {
    Nuv nuv(folder);
    nuv.keys("F1").type("iris").keys("Enter");
    nuv.command("mouse 0 25").command("mouse 0 25").expect("regular scatterplots");
    nuv.command("click left").command("click right").expect("y - var Y:");
    nuv.command("click both");
    // The click with both buttons has to close the form that the clicks before it opened.
    EXPECT_EQ(nuv.screen().find("y - var Y:"), std::string::npos);
}

TEST_F(Automation, ReportsReachADiskFile) {
    Nuv nuv(folder);
    // One F4 sends the reports to a disk file, where the tests of the printer press it twice.
    nuv.keys("F1").type("iris").keys("Enter F9 F4 F5 Esc").expect("Enter name of output for PRINTER");
    nuv.keys("Enter").type("Long sepals").keys("Enter");
    save_a_condition(nuv);
    EXPECT_TRUE(folder.read("iris.d").ends_with(" saved in: iris.s\r\nLong sepals\r\n\r\n")) << folder.read("iris.d");
}

TEST_F(Automation, AReportFileThatWasSwitchedOffAndOnIsNotOverwrittenInTheNextSession) {
    {
        Nuv nuv(folder);
        nuv.keys("F1").type("iris").keys("Enter F9 F4 F5 Esc Enter Enter");
        save_a_condition(nuv);
        nuv.keys("F8 F4 F4 F4 Esc");
    }
    const std::string first_report = folder.read("iris.d");
    // With the condition file gone, saving it again takes the same keys and gives the same report,
    // so a file that was continued holds exactly that text twice.
    folder.remove("iris.s");
    Nuv nuv(folder);
    save_a_condition(nuv);
    EXPECT_EQ(folder.read("iris.d"), first_report + first_report);
}

TEST_F(Automation, ReportsReachThePrinterAsOneJob) {
    Nuv nuv(folder);
    nuv.keys("F1").type("iris").keys("Enter F9 F4 F4 F5 Esc");
    save_a_condition(nuv);
    // The session has to end before the spool is counted, and all its reports must then be in a
    // single job.
    nuv.keys("Ctrl+C y");
    const auto jobs = folder.list("spool");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_NE(folder.read("spool/" + jobs[0]).find(" saved in: iris.s\r\n"), std::string::npos);

    Nuv(folder).expect("printer: ON").keys("Esc");
    const auto next_jobs = folder.list("spool");
    ASSERT_EQ(next_jobs.size(), 2u);
    // Index 1 relies on the list giving the later job last.
    EXPECT_EQ(folder.read("spool/" + next_jobs[1]), "file: iris.s header:\r\n")
        << "the next run reports the condition file it reloads";
}

TEST_F(Automation, CtrlCLeavesOnlyAfterAYes) {
    Nuv nuv(folder);
    nuv.keys("Ctrl+C").expect("INTERRUPT the program").keys("n");
    // The list is still there after Ctrl+C, and a single Esc closes it. Had a question come up,
    // that Esc would have gone to the question and the list would have stayed.
    nuv.keys("F1 F1 Ctrl+C").expect("<cr>-load").keys("Esc");
    EXPECT_EQ(nuv.screen().find("<cr>-load"), std::string::npos) << "the file list asks nothing";
    nuv.keys("Ctrl+Break y");
    EXPECT_EQ(nuv.ended(), Ended{"grafmenu 211"});
}

} // namespace
} // namespace nuv::test
