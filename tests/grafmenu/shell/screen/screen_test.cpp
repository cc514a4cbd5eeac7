/*
 * Checks the text screen, its windows and frames and the progress bar by reading back the
 * character cells of a test machine. Drawing goes through the Console's Screen with places counted
 * from 1, while the machine's row() counts from 0. Changed settings act on the next drawing,
 * except for the number of rows, which is passed on by apply_settings().
 */
#include "grafmenu/shell/console.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace nuv::grafmenu {
namespace {

// The order of the members matters: the machine is built before the Console and destroyed after
// it, and `screen` refers into the Console.
struct ShellScreen : testing::Test {
    test::TestMachine pc;
    Console console;
    Screen& screen = console.screen;

    // Turns a place counted from 1 into an index from 0: row 2, column 5 is cell screen_columns +
    // 4.
    machine::Cell cell(Place at) { return machine::text_cells()[(at.row - 1) * screen_columns + at.column - 1]; }
};

TEST_F(ShellScreen, TextIsCutAtTheEdgeInsteadOfWrapping) {
    // Columns 78 to 80 take "abc" and the rest is lost. Row 26 lies below the 25 rows, and from
    // column -1 the two dots fall off the left edge, so "left" starts in column 1.
    screen.write({1, 78}, "abcdef");
    screen.write({26, 1}, "below");
    screen.write({3, -1}, "..left");
    EXPECT_TRUE(pc.row(0).ends_with(" abc"));
    EXPECT_EQ(pc.row(1), "");
    EXPECT_EQ(pc.row(2), "left");
}

TEST_F(ShellScreen, InverseInksExchangeTheColoursAndDoNotBlink) {
    // In 0x9E the top bit means blinking. Exchanging the two halves gives 0xE9, and clearing the
    // top bit leaves 0x69.
    console.settings.colours[static_cast<int>(Ink::Hotkey)] = 0x9E;
    screen.write({1, 1}, "x", Ink::HotkeyInverse);
    EXPECT_EQ(cell({1, 1}).attribute, 0x69);
}

TEST_F(ShellScreen, DeeplyNestedWindowsGiveBackAllOfATallScreen) {
    console.settings.screen_rows = 43;
    console.apply_settings();
    screen.write({43, 1}, "bottom", Ink::Item);
    // A copy is needed, since text_cells() shows the screen as it is at the moment.
    const std::vector before(machine::text_cells().begin(), machine::text_cells().end());
    {
        std::vector<Window> windows;
        for (int row = 20; row < 35; ++row)
            windows.push_back(Window::open(screen, screen.from_row(row)));
        EXPECT_FALSE(pc.shows("bottom"));
        // Closes the windows from the last to the first, so that each puts back what it covered.
        // Leaving this to the vector would not guarantee the order.
        while (!windows.empty())
            windows.pop_back();
    }
    EXPECT_TRUE(std::ranges::equal(machine::text_cells(), before));
}

TEST_F(ShellScreen, FramesAndDividersComeInSixStyles) {
    // Top left, horizontal, top right, vertical, bottom left, bottom right, left and right junctions.
    const std::pair<FrameStyle, std::string_view> styles[] = {
        {FrameStyle::Single, "\xDA\xC4\xBF\xB3\xC0\xD9\xC3\xB4"},
        {FrameStyle::Double, "\xC9\xCD\xBB\xBA\xC8\xBC\xCC\xB9"},
        {FrameStyle::DoubleHorizontal, "\xD5\xCD\xB8\xB3\xD4\xBE\xC6\xB5"},
        {FrameStyle::DoubleVertical, "\xD6\xC4\xB7\xBA\xD3\xBD\xC7\xB6"},
        {FrameStyle::Crossed, "\xC5\xC4\xC5\xB3\xC5\xC5\xC5\xC5"},
        {FrameStyle::Blank, "        "},
    };
    for (const auto& [style, pieces] : styles) {
        // Wipes out the pieces of the style before, which could otherwise pass for those of this
        // one.
        screen.clear_rect(screen.all(), Ink::Item);
        // Four rows and four columns from row 2, column 5 put the corners in rows 2 and 5, columns
        // 5 and 8. The divider's ends stand in the same columns.
        screen.frame({2, 5, 4, 4}, style);
        screen.hline_ends({10, 5}, 4, style);
        const std::string drawn{cell({2, 5}).character,  cell({2, 6}).character, cell({2, 8}).character,
                                cell({3, 5}).character,  cell({5, 5}).character, cell({5, 8}).character,
                                cell({10, 5}).character, cell({10, 8}).character};
        EXPECT_EQ(drawn, pieces);
        EXPECT_EQ(cell({3, 8}).character, pieces[3]);
        EXPECT_EQ(cell({10, 6}).character, pieces[1]);
        EXPECT_EQ(cell({3, 6}).attribute, console.settings.colours[static_cast<int>(Ink::Item)]);
    }
}

TEST_F(ShellScreen, TheProgressBarFollowsTheCountAndClosesAtTheTotal) {
    console.progress.begin(990);
    console.progress.step(10);
    EXPECT_TRUE(pc.shows(" ▌░"));
    for (int counter = 11; counter <= 500; ++counter)
        console.progress.step(counter);
    // 500 of 990 is just over half, and the bar then has 25 full blocks, character 0xDB of code
    // page 437. It closes only when the counter reaches the total: 989 leaves it open.
    EXPECT_EQ(std::ranges::count(machine::text_cells(), '\xDB', &machine::Cell::character), 25);
    console.progress.step(989);
    EXPECT_TRUE(console.progress.running());
    console.progress.step(990);
    EXPECT_FALSE(pc.shows("Processing the data"));

    // A total of zero is reached by the first step, so the bar must not stay open.
    console.progress.begin(0);
    console.progress.step(0);
    EXPECT_FALSE(console.progress.running());
}

TEST_F(ShellScreen, TheProgressBarStandsAtTheProgressRowWhenThatIsOneOfRows3To20) {
    // Rows outside 3 to 20 fall back to row 15. As row() counts from 0, bar_row - 1 is the bar
    // itself and bar_row - 2 the text above it.
    for (const auto& [progress_row, bar_row] : {std::pair{3, 3}, {20, 20}, {2, 15}, {21, 15}, {26, 15}}) {
        console.settings.progress_row = progress_row;
        console.progress.begin(10);
        EXPECT_NE(pc.row(bar_row - 2).find("Processing the data ..."), std::string::npos) << progress_row;
        EXPECT_NE(pc.row(bar_row - 1).find("░░░░░░░░░░"), std::string::npos) << progress_row;
        console.progress.finish();
    }
}

} // namespace
} // namespace nuv::grafmenu
