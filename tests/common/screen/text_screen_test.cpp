#include "common/screen/text_screen.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

namespace nuv {
namespace {

struct TextScreen : testing::Test {
    test::TestMachine pc;

    static machine::Cell cell(int column, int row) { return machine::text_cells()[row * 80 + column]; }
};

TEST_F(TextScreen, SingleCellsOffThePageAreLeftAlone) {
    const std::vector<machine::Cell> before(machine::text_cells().begin(), machine::text_cells().end());
    for (const auto& [column, row] : {std::pair{80, 0}, {0, 25}, {-1, 3}, {3, -128}}) {
        EXPECT_FALSE(scr_put_char('x', column, row));
        EXPECT_FALSE(scr_put_attr(0x1E, column, row));
        EXPECT_FALSE(scr_put_cell('x', 0x1E, column, row));
        EXPECT_EQ(scr_get_char(column, row), std::nullopt);
        EXPECT_EQ(scr_get_attr(column, row), std::nullopt);
    }
    EXPECT_TRUE(std::ranges::equal(machine::text_cells(), before));

    EXPECT_TRUE(scr_put_cell('z', 0x1E, 79, 24));
    EXPECT_TRUE(scr_put_attr(0x4F, 79, 24));
    EXPECT_EQ(scr_get_char(79, 24), 'z');
    EXPECT_EQ(scr_get_attr(79, 24), 0x4F);
    EXPECT_TRUE(scr_put_char('y', 79, 24));
    EXPECT_EQ(cell(79, 24), (machine::Cell{'y', 0x4F}));
}

TEST_F(TextScreen, RunsGoOnIntoTheNextRow) {
    scr_fill_cells('-', 0x70, 4, 78, 2);
    EXPECT_EQ(cell(79, 2), (machine::Cell{'-', 0x70}));
    EXPECT_EQ(cell(1, 3), (machine::Cell{'-', 0x70}));
    EXPECT_EQ(cell(2, 3), machine::Cell{});
    scr_fill_char('=', 3, 79, 2);
    EXPECT_EQ(cell(1, 3), (machine::Cell{'=', 0x70})) << "the attributes stay";
    scr_fill_char('#', 0, 10, 10);
    scr_write_text("", 10, 10);
    EXPECT_EQ(cell(10, 10), machine::Cell{});
    scr_write_text_attr("abc", 0x1F, 79, 5);
    EXPECT_EQ(cell(0, 6), (machine::Cell{'b', 0x1F}));
}

TEST_F(TextScreen, OffsetsAttributesAndTheCursor) {
    EXPECT_EQ(scr_cell_offset(0, 0), 0);
    EXPECT_EQ(scr_cell_offset(79, 24), 3998);
    EXPECT_EQ(scr_cell_offset(5, 1), 170);
    EXPECT_EQ(scr_swap_attr(0x17), 0x71);
    EXPECT_EQ(scr_swap_attr(0x70), 0x07);
    EXPECT_EQ(scr_swap_attr(0x97), 0x79);

    EXPECT_TRUE(scr_set_cursor_pos(4, 25));
    EXPECT_EQ(machine::cursor_position(), (machine::CursorPosition{4, 25}));
    EXPECT_FALSE(scr_set_cursor_pos(4, 26));
    EXPECT_FALSE(scr_set_cursor_pos(80, 3));
    EXPECT_EQ(machine::cursor_position(), (machine::CursorPosition{4, 25}));
}

} // namespace
} // namespace nuv
