/*
 * Checks how the settings file conf_nuv is read into a Console and a DataSet and written back from
 * them. The tests build the file from padded lines, call startup(), look at both objects, and in
 * the round trips remove the file before shutdown() writes it anew. Damaged values, missing
 * directories and a file that breaks off are covered as well, and two tests go through whole runs
 * of the front end. Fields are found by their column, so the blanks inside the literals matter.
 */
#include "common/text/strings.hpp"
#include "grafmenu/shell/program/settings_file.hpp"
#include "tests/grafmenu/shell/program/front_end_runs.hpp"

namespace nuv::grafmenu {
namespace {

using SettingsFileTest = FrontEndRuns;

// Pads every text to 79 characters and adds a line end, so a line takes 81 bytes and an empty text
// becomes a line of blanks.
std::string lines(std::initializer_list<std::string> texts) {
    std::string file;
    for (const std::string& text : texts)
        file += str_pad_blank(text, 79) + "\r\n";
    return file;
}

// Fills the name up to 40 characters, so that `rest` starts in column 41. A longer name would move
// the fields behind it.
std::string name_and(std::string_view name, std::string_view rest) {
    return str_pad_blank(name, 40).append(rest);
}

TEST_F(SettingsFileTest, AFileGoesBackAsItCameWithWhatOnlyOtherModulesUse) {
    // The file must exist and hold the 12 bytes that the last line of the settings gives as its
    // output position.
    folder.write("data/out.txt", "twelve bytes");
    const std::string file = lines({
        "Spring survey",
        name_and("other.nuv", "*"),
        name_and("iris.NUV", "data\\"),
        name_and("pick.s", "                  3 2 631"),
        "    2    2    2    3    4    3    0    0    2    0  459 6425    0    0",
        "data       112 121 116 127  23   7   7  132   17    3 2573    1   66 1 2 1",
        name_and("data\\out.txt", "        12"),
    });
    folder.write("conf_nuv", file);
    Console console;
    DataSet data;
    SettingsFile settings(console, data);

    EXPECT_TRUE(settings.startup());
    EXPECT_EQ(data.state, DataFileState::Named);
    EXPECT_TRUE(data.weight.on && data.weight.variable == 4 && data.selection.on);
    EXPECT_EQ(console.settings.paging.line_width, 132);
    EXPECT_EQ(console.settings.paging.page_end, PageEnd::LineFeed);
    EXPECT_EQ(console.output.position(), 12);
    EXPECT_TRUE(console.output.is_on());

    // Removed first, so that the comparison reads what shutdown() wrote and not the file put there
    // above.
    folder.remove("conf_nuv");
    settings.shutdown();
    EXPECT_EQ(folder.read("conf_nuv"), file);
    EXPECT_FALSE(console.output.is_on()) << "the output is closed";
}

TEST_F(SettingsFileTest, EachScreenRowsByteIsKeptOnItsOwnAndALoadedFileStaysLoaded) {
    // Builds the stored and the expected file alike except for one field of five characters. That
    // field may touch its neighbour: 555 and 12825 stand there as 55512825, so only the column
    // separates them.
    const auto file = [](std::string_view rows) {
        return lines({"", "", "iris.nuv", name_and("", "                  1 2"),
                      "    1    1    3    2    0    1    0    0    0    0  555" + std::string(rows) + "    0    0",
                      "           112 121 116 127  23   7   7   79    1    1 3085    2   60 0 0 0"});
    };
    // clang-format off
    const struct { const char* stored; int front_end_rows, second_layout_rows; const char* written; } cases[] = {
        {"12825", 25, 43, "11033"}, // 25 and 50: 25 | 43 << 8
        {" 6450", 43, 25, " 6443"}, // 50 and 25: 43 | 25 << 8
        {" 6425", 25, 25, " 6425"},
    };
    // clang-format on
    for (const auto& row : cases) {
        folder.write("conf_nuv", file(row.stored));
        Console console;
        DataSet data;
        SettingsFile settings(console, data);
        EXPECT_TRUE(settings.startup());
        EXPECT_EQ(console.screen.rows(), row.front_end_rows) << row.stored;
        EXPECT_EQ(console.settings.second_layout_rows, row.second_layout_rows) << row.stored;
        // The state only notes that the file was loaded; startup() itself does not open the data.
        EXPECT_EQ(data.state, DataFileState::Loaded) << row.stored;
        EXPECT_FALSE(data.loaded()) << "the main menu loads the file";

        folder.remove("conf_nuv");
        settings.shutdown();
        EXPECT_EQ(folder.read("conf_nuv"), file(row.written)) << row.stored;
    }
}

TEST_F(SettingsFileTest, AFileThatTheLastRunHadLoadedIsLoadedAgain) {
    // The fifth line has only four numbers, but lines() fills it with blanks, so it is complete in
    // length, unlike the one that is cut off in a later test.
    folder.write("conf_nuv", lines({"", "", "iris.nuv", "", "    1    1    3    2", ""}));
    then_expect("D A T A");
    EXPECT_EQ(run("Esc"), 211);
}

TEST_F(SettingsFileTest, WhatIsOutOfRangeOrGoneIsPutRight) {
    // Several faults at once: a directory that does not exist, a line width of 300, an unknown
    // page end and 12850, which is 50 * 256 + 50 rows. They must be put right one by one, without
    // giving up the whole file.
    folder.write("conf_nuv", lines({
                                 "",
                                 "",
                                 name_and("", "nowhere\\"),
                                 "",
                                 "    1    2    3    3    0    9    0    0    0    0  55512850    0    0",
                                 "           112 121 116 127  23   7   7  300    1    1 1234    2   60 0 0 0",
                                 name_and("nowhere\\out.txt", "         0"),
                             }));
    Console console;
    DataSet data;
    // The temporary SettingsFile is gone after this statement; its results stay in console and
    // data, which belong to the test.
    SettingsFile(console, data).startup();

    EXPECT_EQ(data.state, DataFileState::None);
    EXPECT_FALSE(data.selection.on);
    EXPECT_EQ(console.settings.data_directory, "");
    EXPECT_EQ(console.settings.output_mode, OutputMode::Off);
    EXPECT_EQ(console.settings.report_style, ReportStyle::Long);
    EXPECT_EQ(console.settings.paging.line_width, 220);
    EXPECT_EQ(console.settings.paging.page_end, PageEnd::FormFeed);
    EXPECT_EQ(console.screen.rows(), 43);
}

TEST_F(SettingsFileTest, AnOutputPositionThatNoFileCanHaveSwitchesOutputOff) {
    folder.write("data/out.txt", "twelve bytes");
    // clang-format off
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"        12", 12},
        {"          ", 0},            // no number reads as 0
        {"        -5", std::nullopt}, // a negative position fails
        {"4294967308", std::nullopt}, // 2^32 + 12, which a 32-bit position would take for 12
        {"9999999999", std::nullopt},
    };
    // clang-format on
    for (const auto& [position, resumed] : cases) {
        folder.write("conf_nuv", lines({
                                     "",
                                     "",
                                     name_and("", "data\\"),
                                     "",
                                     "    2    2    2    3    4    3    0    0    2    0  459 6425    0    0",
                                     "data       112 121 116 127  23   7   7  132   17    3 2573    1   66 1 2 1",
                                     name_and("data\\out.txt", position),
                                 }));
        // New objects for every case, so that an output resumed by one cannot be mistaken for the
        // result of the next.
        Console console;
        DataSet data;
        SettingsFile(console, data).startup();
        EXPECT_EQ(console.settings.output_mode, resumed ? OutputMode::Disk : OutputMode::Off) << position;
        if (resumed) {
            EXPECT_EQ(console.output.position(), *resumed) << position;
        }
    }
}

TEST_F(SettingsFileTest, AShortFileGivesOnlyItsDataDirectoryAndModules) {
    // Creates the directory, as one that does not exist would be dropped from the settings.
    folder.write("data/x", "");
    const std::string modules = name_and("", "                  2 2 6");
    // The file breaks off in its fifth line, without a line end. startup() then returns false and
    // the job header is not taken over, but the directory and the modules line are, and write()
    // puts the modules back.
    folder.write("conf_nuv", lines({"Spring survey", "", name_and("iris.NUV", "data\\"), modules}) + "    1    3");
    Console console;
    DataSet data;
    SettingsFile settings(console, data);
    EXPECT_FALSE(settings.startup()) << "the defaults are used";

    EXPECT_EQ(data.name, "data\\");
    EXPECT_EQ(console.settings.job_header, "");
    EXPECT_EQ(console.settings.output_mode, OutputMode::Off);
    settings.write();
    EXPECT_THAT(folder.read("conf_nuv"), testing::HasSubstr(" 2 2 6 "));
}

TEST_F(SettingsFileTest, TheJobListIsReportedOnceToTheOutputOfTheLastRun) {
    open_iris();
    machine.keys("F4 PgUp s 1 Enter Enter Enter Ctrl+Backspace").type("log.txt");
    run("Enter Enter");
    // Two complete records of 71 characters and a line end, then a rest that is too short to be
    // one and must not be reported.
    folder.write("$192837.del",
                 str_pad_blank("first job", 71) + "\r\n" + str_pad_blank("second job", 71) + "\r\ncut off");
    // The output log.txt was chosen in the run before, so this run has to resume it before it can
    // report the jobs. Deleting the list afterwards keeps it from being reported again.
    run("z d");

    EXPECT_THAT(folder.read("log.txt"),
                testing::AllOf(testing::HasSubstr("first job"), testing::HasSubstr("second job"),
                               testing::Not(testing::HasSubstr("cut off"))));
    EXPECT_FALSE(folder.has("$192837.del"));
}

} // namespace
} // namespace nuv::grafmenu
