/*
 * Tests writing to the text page of 80 columns and 25 rows by reading its cells back from the test
 * machine. Single cells are checked against the page's edges, whereas a text runs on over the end
 * of a row.
 */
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
    // Unchecked, column 80 of row 0 would land on column 0 of row 1, and column -1 of row 3 on
    // column 79 of row 2.
    for (const auto& [column, row] : {std::pair{80, 0}, {0, 25}, {-1, 3}, {3, -128}}) {
        EXPECT_FALSE(scr_put_char('x', column, row));
        EXPECT_FALSE(scr_put_cell('x', 0x1E, column, row));
    }
    EXPECT_TRUE(std::ranges::equal(machine::text_cells(), before));

    EXPECT_TRUE(scr_put_cell('z', 0x4F, 79, 24));
    EXPECT_EQ(cell(79, 24), (machine::Cell{'z', 0x4F}));
    EXPECT_TRUE(scr_put_char('y', 79, 24));
    EXPECT_EQ(cell(79, 24), (machine::Cell{'y', 0x4F})) << "the attribute stays";
}

TEST_F(TextScreen, TextRunsOnIntoTheNextRow) {
    scr_write_text_attr("abc", 0x1F, 79, 5);
    EXPECT_EQ(cell(79, 5), (machine::Cell{'a', 0x1F}));
    EXPECT_EQ(cell(0, 6), (machine::Cell{'b', 0x1F}));
    // The text ends at column 1, so the cell after it must be untouched.
    EXPECT_EQ(cell(2, 6), machine::Cell{});
    scr_write_text_attr("", 0x1F, 10, 10);
    EXPECT_EQ(cell(10, 10), machine::Cell{});
}

TEST_F(TextScreen, SwappingAnAttributeExchangesItsHalves) {
    EXPECT_EQ(scr_swap_attr(0x17), 0x71);
    EXPECT_EQ(scr_swap_attr(0x70), 0x07);
    // All eight bits take part: 9 and 7 change places, with the top bit carried along.
    EXPECT_EQ(scr_swap_attr(0x97), 0x79);
}

} // namespace
} // namespace nuv
