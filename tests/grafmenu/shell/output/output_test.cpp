/*
 * Checks what report output writes to disk or to the printer, and what it asks the user when the
 * target fails. set_mode() chooses the target and line_flush() sends lines to it, while the
 * console's settings carry the mode, the file name and the paging. Those settings and a file
 * position are enough for another console to go on with the same file. Answers are lined up as
 * keys before the call that will ask for them.
 */
#include "grafmenu/shell/dialogs/fatal.hpp"
#include "grafmenu/shell/output/page_text.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv::grafmenu {
namespace {

struct Reports : testing::Test {
    test::TestMachine pc;
    Console console;
    // These two refer into `console`, which must therefore be declared before them.
    Output& output = console.output;
    FrontState& settings = console.settings;
    const test::Folder& drive = pc.drive_c();

    void to_disk() {
        // The name and both Enter keys must be waiting before the calls below, which ask for the
        // file.
        pc.type("out.d").keys("Enter Enter");
        output.set_mode(OutputMode::Disk);
        output.select_unit();
    }
};

TEST(PrintedLine, FitsThePrinter) {
    EXPECT_EQ(printed_line("abc   ", {}), "abc");
    // An empty line is filled to the full 79 columns, while blanks after text are dropped; longer
    // text is cut at 79.
    EXPECT_EQ(printed_line("", {}), std::string(79, ' '));
    EXPECT_EQ(printed_line(std::string(100, '\x82'), {}), std::string(79, '\x82'));
    EXPECT_EQ(printed_line("\x82\xC4\xE1", {.printer_kind = PrinterKind::Ascii}), "e-b");
}

TEST_F(Reports, AFullPageIsFollowedByAHeader) {
    console.hooks.data_file_header = [] { return "Iris data   "; };
    to_disk();
    settings.report_style = ReportStyle::Short;
    // Without date and time the header is the same on every run and can be compared as a whole.
    settings.print_flags = FrontState::no_date | FrontState::no_time;
    settings.paging = {.current_line = 4, .page_number = 999};
    std::string expected;
    for (int line = 1; line < 56; ++line) {
        output.line_flush("x");
        expected += "x\r\n";
    }
    output.line_flush("last");
    // 24 characters of title, 47 blanks and 8 for the page make the 79 columns of a printed line.
    expected += "last\r\f\r\nNUV/3:   G R A P H I C S" + std::string(47, ' ') + "PAGE 999\r\nIris data\r\n\r\n";
    EXPECT_EQ(drive.read("out.d"), expected);
    EXPECT_EQ(settings.paging.page_number, 1);
}

TEST_F(Reports, ADiskFileGoesOnInTheNextRun) {
    to_disk();
    output.line_flush("one");
    Console next;
    next.settings = settings;
    ASSERT_TRUE(next.output.resume(output.position()));
    next.output.line_flush("two");
    EXPECT_EQ(drive.read("out.d"), "one\r\ntwo\r\n");

    // A file that is not there cannot be resumed, and the output is switched off instead of
    // starting a new file.
    next.settings.output_file_name = "gone.d";
    EXPECT_FALSE(next.output.resume(0));
    EXPECT_EQ(next.settings.output_mode, OutputMode::Off);
}

TEST_F(Reports, TheModeCannotChangeWhileItsFileIsAskedFor) {
    // F9 opens this window while the file name is being asked for; the mode set from inside it
    // must have no effect.
    console.hooks.options_window = [&] { output.set_mode(OutputMode::Printer); };
    pc.type("out.d").keys("Enter F9 Enter");
    output.set_mode(OutputMode::Disk);
    output.select_unit();
    EXPECT_EQ(settings.output_mode, OutputMode::Disk);
}

TEST_F(Reports, ThePrinterGetsOneJob) {
    output.set_mode(OutputMode::Printer);
    output.select_unit();
    output.line_flush("one");
    output.line_flush("two");
    // Switching off ends the job, so both lines are found in a single spool file.
    output.set_mode(OutputMode::Off);
    const auto jobs = drive.list("spool");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(drive.read("spool/" + jobs[0]), "one\r\ntwo\r\n");
}

TEST_F(Reports, ARefusedPrinterSwitchesOutputOffAndCountsNoLine) {
    // A plain file of this name keeps the spool folder from being made, so the printer fails.
    drive.write("spool", "a file where the folder should be");
    output.set_mode(OutputMode::Printer);
    // y tries again and meets the same message; n gives up.
    pc.keys("y").then([&] { EXPECT_TRUE(pc.shows("Printer not ready")); }).keys("n");
    output.line_flush("one");
    EXPECT_EQ(settings.output_mode, OutputMode::Off);
    EXPECT_EQ(settings.paging.current_line, 1);
}

TEST_F(Reports, AStopEndsTheReportAndHoldsLinesBackUntilTheNextKey) {
    to_disk();
    pc.burst("Ctrl+C");
    pc.keys("y");
    output.line_flush("one");
    output.line_flush("two");
    output.advance_lines(1);
    EXPECT_TRUE(output.is_on());
    EXPECT_EQ(drive.read("out.d"), "\r\nTerminated by user");

    pc.keys("Space");
    // Reading a key lifts the hold. Lines one and two are lost, not kept for later, and three
    // follows directly on the closing text.
    console.keys.read_code();
    output.line_flush("three");
    EXPECT_EQ(drive.read("out.d"), "\r\nTerminated by userthree\r\n");
}

TEST_F(Reports, AFailedDiskWriteShowsTheWriteErrorBeforeOfferingANewFileAndThenTheExit) {
    to_disk();
    // The first line with its line end takes exactly 12 bytes, so it fits and the second one
    // fails.
    const test::DiskLimit limit(12);
    output.line_flush("1234567890");
    pc.then([&] {
          EXPECT_TRUE(pc.row(24).starts_with(" Internal write error "));
          EXPECT_FALSE(pc.shows("Disk output file full"));
      })
        .keys("Space")
        .then([&] { EXPECT_TRUE(pc.shows(" Disk output file full, redirect output to a NEW file? (Y/N)")); })
        .keys("y")
        .type("more.d")
        .keys("Enter Enter");
    const int tones_before = pc.tones();
    output.line_flush("abcdefghij");
    EXPECT_GT(pc.tones(), tones_before);
    // The line that failed is written again in full to the new file, which it fills to the limit
    // for the next failure.
    EXPECT_EQ(drive.read("more.d"), "abcdefghij\r\n");

    // Space leaves the error message, n declines a new file and y confirms the exit.
    pc.keys("Space n y");
    EXPECT_THROW(output.line_flush("x"), FatalExit);
    EXPECT_EQ(settings.output_mode, OutputMode::Off);
}

} // namespace
} // namespace nuv::grafmenu
