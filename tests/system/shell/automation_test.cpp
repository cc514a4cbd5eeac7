#include "tests/support/nuv.hpp"

#include <gtest/gtest.h>

namespace nuv::test {
namespace {

using namespace std::string_literals;
using Ended = std::vector<std::string>;

/// The front end worked by macros, command runs and the mouse, and its reports.
struct Automation : testing::Test {
    Folder folder;

    Automation() { folder.add_samples(); }

    /// Leaves a command file for the next start, as the package's command language does.
    void prepare_command_run(const std::string& commands) {
        constexpr std::size_t line = 81, word = 5, run_flags = 4 * line + 7 * word, resume_flags = 4 * line + 13 * word;
        Nuv(folder).keys("Esc");
        std::string settings = folder.read("conf_nuv");
        settings.replace(run_flags, word, "    1").replace(resume_flags, word, "    1");
        folder.write("conf_nuv", settings + "job.jxl" + std::string(42, ' ') + "0" + std::string(29, ' ') + "\r\n");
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
    folder.remove("conf_nuv");
    Nuv nuv(folder);
    nuv.expect("NONAME").keys("Alt+F3").expect("Macro nuvAlt03.mac not found");
    nuv.keys("Space Alt+F2").expect("150c * 5v").expect("regular scatterplots");
}

TEST_F(Automation, ACommandRunSetsItsHeaderTypesItsKeysAndEnds) {
    prepare_command_run("\xFF\x08\x02\x06My job\0\x3Biris\r\x1B"s);
    Nuv nuv(folder);
    EXPECT_EQ(nuv.ended(), Ended{"grafmenu 211"});
    const std::string settings = folder.read("conf_nuv");
    EXPECT_TRUE(settings.starts_with("My job "));
    EXPECT_NE(settings.find("iris.NUV"), std::string::npos);
}

TEST_F(Automation, AFailingCommandRunLeavesItsScreenAndItsMark) {
    prepare_command_run("\0\x3Bnowhere\r abc"s);
    Nuv nuv(folder);
    EXPECT_EQ(nuv.ended(), Ended{"grafmenu 211"});
    EXPECT_EQ(folder.read("job.jxl"), "4");
    EXPECT_EQ(folder.read("~nuv.scr").size(), 4000u);
}

TEST_F(Automation, TheMouseAloneReachesTheVariablesOfAGraph) {
    Nuv nuv(folder);
    nuv.keys("F1").type("iris").keys("Enter");
    nuv.command("mouse 0 25").command("mouse 0 25").expect("regular scatterplots");
    nuv.command("click left").command("click right").expect("y - var Y:");
    nuv.command("click both");
    EXPECT_EQ(nuv.screen().find("y - var Y:"), std::string::npos);
}

TEST_F(Automation, ReportsReachADiskFile) {
    Nuv nuv(folder);
    nuv.keys("F1").type("iris").keys("Enter F9 F4 F5 Esc").expect("Enter name of output for PRINTER");
    nuv.keys("Enter").type("Long sepals").keys("Enter");
    save_a_condition(nuv);
    EXPECT_TRUE(folder.read("iris.d").ends_with(" saved in: iris.s\r\nLong sepals\r\n\r\n")) << folder.read("iris.d");
}

TEST_F(Automation, ReportsReachThePrinterAsOneJob) {
    Nuv nuv(folder);
    nuv.keys("F1").type("iris").keys("Enter F9 F4 F4 F5 Esc");
    save_a_condition(nuv);
    nuv.keys("Ctrl+C y");
    const auto jobs = folder.list("spool");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_NE(folder.read("spool/" + jobs[0]).find(" saved in: iris.s\r\n"), std::string::npos);

    Nuv(folder).expect("printer: ON").keys("Esc");
    EXPECT_EQ(folder.list("spool"), jobs) << "a run without reports prints nothing";
}

TEST_F(Automation, CtrlCLeavesOnlyAfterAYes) {
    Nuv nuv(folder);
    nuv.keys("Ctrl+C").expect("INTERRUPT the program").keys("n");
    EXPECT_EQ(nuv.state(), "grafmenu text");
    nuv.keys("Ctrl+Break y");
    EXPECT_EQ(nuv.ended(), Ended{"grafmenu 211"});
}

} // namespace
} // namespace nuv::test
