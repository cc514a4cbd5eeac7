/*
 * Checks the help pages and their viewer, the directory check, the file browser and the list of
 * macros. The windows wait for keys, so a test queues its keys and screen checks first and then
 * makes the one call that uses them up. Files are put on the test machine's drive C beforehand.
 */
#include "grafmenu/shell/console.hpp"
#include "grafmenu/shell/tools/directory_check.hpp"
#include "grafmenu/shell/tools/file_browser.hpp"
#include "grafmenu/shell/tools/help_pages.hpp"
#include "grafmenu/shell/tools/help_viewer.hpp"
#include "grafmenu/shell/tools/macro_list.hpp"
#include "tests/support/test_machine.hpp"

#include <gmock/gmock.h>

namespace nuv::grafmenu {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(HelpPages, EndAtHelpLinesOrWhenFull) {
    const std::string long_line = std::string(80, 'a') + "bb";
    // A page counts only when another HELP line follows, so HELP 3 is dropped with its text. A
    // lone carriage return or line feed also ends a line, and 82 characters are split into 80 and
    // 2.
    EXPECT_THAT(program_help_pages("HELP 1\r\n\r\n" + long_line + "\nHELP 2\rx\r\nHELP 3\r\ncut off"),
                ElementsAre(ElementsAre("HELP 1", "", std::string(80, 'a'), "bb"), ElementsAre("HELP 2", "x")));
    // A page is full at 24 lines, so 24 * 12 empty lines make 12 pages without any HELP line.
    EXPECT_THAT(program_help_pages(std::string(24 * 12, '\n')), SizeIs(12));
}

/// A program help of three pages, and the six pages of the general help.
struct HelpViewer : testing::Test {
    HelpViewer() {
        // The last HELP line has no page of its own; it closes page 3, which would be lost without
        // it.
        machine.drive_c().write("gra.hlp", "HELP program 1\r\nHELP program 2\r\nHELP program 3\r\nHELP\r\n");
        std::string general;
        for (int page = 1; page <= 6; ++page) {
            general += "general " + std::to_string(page) + "\r\n";
            // Pages of the general help are found by size, not by a heading: page n starts at byte
            // (n - 1) * 1968, so each is filled up with blanks.
            general.resize(static_cast<std::size_t>(page) * 1968, ' ');
        }
        machine.drive_c().write("nuv.hlp", general);
    }

    /// What the screen shows, and the key pressed then.
    struct Step {
        std::string shown, key;
    };

    /// Opens the help at a topic and goes through it a step at a time.
    void read_help(int topic, std::initializer_list<Step> steps) {
        for (const Step& step : steps)
            machine
                .then([this, step] {
                    EXPECT_TRUE(machine.shows(step.shown)) << step.shown << '\n' << machine.screen();
                })
                .keys(step.key);
        help_show(console, topic);
    }

    test::TestMachine machine;
    Console console;
};

TEST_F(HelpViewer, OpensTheProgramsHelpAtTheTopicsPage) {
    read_help(5, {{"HELP program 3", "Esc"}});
    // Enter changes between the two helps, and the program's help comes back at the page that was
    // left.
    read_help(
        2,
        {{"HELP program 2", "Enter"}, {"general 1", "Enter"}, {"HELP program 2", "PgDn"}, {"HELP program 3", "Esc"}});
}

TEST_F(HelpViewer, TopicZeroIsTheGeneralHelpAlone) {
    // F3 goes to page 3. With no program help to change to, Enter only brings a message, after
    // which the general help starts again at page 1.
    read_help(0,
              {{"NUV/HELP", "F3"}, {"general 3", "Enter"}, {" No program selected ", "Space"}, {"general 1", "Esc"}});
}

TEST(DirectoryCheck, TakesDrivesAndExistingDirectories) {
    test::TestMachine machine;
    machine.drive_c().write("data/a.nuv", "");
    // The path ends at the first blank and gets a closing backslash if it has none, while a bare
    // drive stays as it is. A file that exists, such as A.NUV, is not a directory and is refused.
    EXPECT_EQ(dir_check("C:\\DATA   x"), "C:\\DATA\\");
    EXPECT_EQ(dir_check("C:\\DATA\\"), "C:\\DATA\\");
    EXPECT_EQ(dir_check("C:"), "C:");
    for (const char* invalid : {"\\", "Q:", "C:\\NONE", "C:\\DATA\\A.NUV", ""})
        EXPECT_EQ(dir_check(invalid), std::nullopt) << invalid;
}

TEST(FileBrowser, ListsTheFilesOfTheSameKindAndRefusesAPathThatIsTooLong) {
    test::TestMachine machine;
    Console console;
    machine.drive_c().write("folder_1/folder_2/folder_3/folder_4/a.s", "");
    machine.drive_c().write("folder_1/folder_2/folder_3/folder_4/b.nuv", "");
    machine.drive_c().write("folder_1/folder_2/folder_3/folder_4/longname.s", "");
    const std::string directory = "folder_1\\folder_2\\folder_3\\folder_4\\";

    // Only A.S and LONGNAME.S are listed, as x.s asks for that kind, so Right passes over b.nuv.
    // The directory has 4 * 9 = 36 characters: with LONGNAME.S the path has 46 and is refused,
    // with A.S it has 39 and is taken.
    machine.keys("Right Enter").then([&] { EXPECT_TRUE(machine.shows("Invalid file name")); }).keys("Space Left Enter");
    EXPECT_EQ(file_browser(console, directory + "x.s"), directory + "A.S");
}

TEST(MacroList, PagesThroughLongMacros) {
    test::TestMachine machine;
    Console console;
    // The first line has room for 63 characters beside the key's name and the next 19 for 76 each.
    // These 1507 characters fill the first page, so "the end" must wait for the second.
    machine.drive_c().write("nuvalt01.mac", std::string(63 + 19 * 76, 'x') + "the end");
    machine.drive_c().write("nuvalt10.mac", "tenth");
    machine.then([&] { EXPECT_TRUE(machine.shows(" More ") && !machine.shows("the end")); }).keys("Space");
    machine.then([&] { EXPECT_TRUE(machine.shows("the end") && machine.shows("<Alt> F10 = tenth")); }).keys("Space");
    mac_list_window(console);
}

} // namespace
} // namespace nuv::grafmenu
