/*
 * Draws the front panel on a test machine and reads single cells of the text screen to see where
 * the counts and the reader's messages stand. One refresh() both reads the file named in `data`
 * and draws the result, so the name and state are set before it.
 */
#include "grafmenu/shell/panel/front_panel.hpp"
#include "platform/machine/screen.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace nuv::grafmenu {
namespace {

constexpr int first_row = 21, message_row = 24;

struct FrontPanelTest : testing::Test {
    FrontPanelTest() { pc.drive_c().add_samples(); }

    /// The panel's first pass over iris, copied to a file of that name.
    void show(const std::string& name) {
        // The panel's name starts at the root with a backslash; the test folder wants a relative
        // path with forward slashes.
        std::string path = name.substr(1);
        std::ranges::replace(path, '\\', '/');
        pc.drive_c().write(str_lower(path), pc.drive_c().read("iris.nuv"));
        data.name = name;
        data.state = DataFileState::Named;
        FrontPanel(console, data).refresh();
    }

    static std::string text_at(Place at, int length) {
        std::string text;
        // Rows and columns count from 1 but the cells from 0, so row 21, column 66 is cell 20 *
        // screen_columns + 65.
        for (int column = at.column; column < at.column + length; ++column)
            text += static_cast<char>(machine::text_cells()[(at.row - 1) * screen_columns + column - 1].character);
        return text;
    }

    test::TestMachine pc;
    Console console;
    DataSet data;
};

TEST_F(FrontPanelTest, TheCountsStandBehindTheNameUnlessTheyWouldPassColumn66) {
    // The name starts at column 19, the counts at column 24 + the name's length.
    const std::string folder = "\\" + std::string(33, 'a') + "\\";
    // The name has 35 + 7 = 42 characters, and 24 + 42 = 66 is the last column allowed. One letter
    // more gives 67, and the counts move to the message row.
    show(folder + "abc.NUV");
    EXPECT_EQ(text_at({first_row, 66}, 12), "   150c * 5v");

    show(folder + "abcd.NUV");
    EXPECT_EQ(text_at({first_row, 67}, 12), std::string(12, ' '));
    EXPECT_EQ(text_at({message_row, 9}, 12), "   150c * 5v");
}

TEST_F(FrontPanelTest, TheReadersMessageStandsThreeRowsBelowThePanelsFirstRowOnATallScreenToo) {
    // With 43 rows the message must still stand in row 24, three below row 21, and not move down
    // to the bottom of the screen.
    console.settings.screen_rows = 43;
    console.apply_settings();
    data.name = "\\NONE.NUV";
    data.state = DataFileState::Named;
    pc.then([&] {
          EXPECT_EQ(text_at({message_row, 2}, 5), "File ");
          EXPECT_EQ(text_at({message_row + 1, 2}, 32), "was not found on specified disk.");
      }).keys("Space");
    FrontPanel(console, data).refresh();
    EXPECT_FALSE(data.loaded());
}

} // namespace
} // namespace nuv::grafmenu
