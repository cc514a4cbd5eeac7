#include "package/nuv/display/frame.hpp"

#include "platform/machine/glyphs.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace nuv::package {
namespace {

using machine::glyph_height;

/// The pixel rows that are lit in a blank screen, which only the cursor can light.
std::vector<int> lit_rows(const Frame& frame) {
    std::vector<int> rows;
    for (int row = 0; row < frame.height; ++row)
        for (int column = 0; column < frame.width; ++column)
            if (frame.pixels[static_cast<std::size_t>(row) * frame.width + column] != 0) {
                rows.push_back(row);
                break;
            }
    return rows;
}

TEST(Frame, TheCursorCoversItsScanLinesUnlessItIsHiddenOrParked) {
    struct Case {
        int rows;
        machine::CursorPosition cursor;
        machine::CursorShape shape;
        int first_lit, lit; ///< pixel rows; 8 scan lines make a cell
    };
    const Case cases[] = {
        {25, {3, 2}, {6, 7}, 2 * glyph_height + glyph_height * 6 / 8, glyph_height / 4},
        {25, {79, 24}, {0, 7}, 24 * glyph_height, glyph_height},
        {25, {3, 2}, {32, 7}, 0, 0}, // hidden
        {25, {0, 25}, {6, 7}, 0, 0}, // parked below the last row
        {43, {0, 25}, {6, 7}, 25 * glyph_height + glyph_height * 6 / 8, glyph_height / 4},
    };
    const auto display = std::make_unique<machine::Display>();
    display->cells.fill({' ', 0x07});
    for (const Case& test : cases) {
        display->rows = test.rows;
        display->cursor = test.cursor;
        display->cursor_shape = test.shape;
        const std::vector<int> lit = lit_rows(render(*display));
        ASSERT_EQ(std::ssize(lit), test.lit) << test.cursor.row << ' ' << int{test.shape.start};
        if (!lit.empty()) {
            EXPECT_EQ(lit.front(), test.first_lit);
            EXPECT_EQ(lit.back(), test.first_lit + test.lit - 1);
        }
        // A parked cursor leaves nothing to blink; a hidden one is the program's affair.
        if (test.lit > 0 || test.cursor.row >= test.rows) {
            EXPECT_EQ(anything_blinks(*display), test.lit > 0);
        }
        EXPECT_TRUE(lit_rows(render(*display, Blink::Off)).empty());
    }
}

} // namespace
} // namespace nuv::package
