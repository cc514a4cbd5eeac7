/*
 * Works directly on the display record in the machine's hardware, so a change needs no separate
 * step to show it. Clearing and line feeds both go through the scroll routine, which moves and
 * blanks cells. Terminal output builds on these and keeps its own copy of the cursor, storing it
 * back as it goes.
 */
#include "platform/machine/screen.hpp"

#include "platform/machine/internal/attachment.hpp"
#include "platform/machine/sound.hpp"

#include <algorithm>

namespace nuv::machine {
namespace {

Display& display() {
    return hardware().display;
}

Cell& cell_at(int column, int row) {
    // Column 5 of row 2 is cell 165. Nothing is checked here, so callers must clip first.
    return display().cells[static_cast<std::size_t>(row) * text_columns + static_cast<std::size_t>(column)];
}

CellRect whole_screen() {
    return {.left = 0, .top = 0, .right = text_columns - 1, .bottom = text_rows() - 1};
}

void line_feed(CursorPosition& cursor) {
    if (cursor.row < text_rows() - 1)
        ++cursor.row;
    else
        scroll(whole_screen(), 1, cell_at(0, cursor.row).attribute);
}

} // namespace

std::span<Cell> text_cells() {
    return std::span(display().cells).first(static_cast<std::size_t>(text_rows()) * text_columns);
}

int text_rows() {
    return display().rows;
}

void set_text_rows(int rows) {
    // There is nothing in between: 26 already gives 43 rows, and 25 or fewer gives 25.
    rows = rows > standard_text_rows ? most_text_rows : standard_text_rows;
    if (std::exchange(display().rows, rows) != rows)
        clear_screen();
}

bool is_monochrome() {
    return display().monochrome;
}

CursorPosition cursor_position() {
    return display().cursor;
}

void set_cursor_position(CursorPosition position) {
    display().cursor = position;
}

CursorShape cursor_shape() {
    return display().cursor_shape;
}

void set_cursor_shape(CursorShape shape) {
    display().cursor_shape = shape;
}

void scroll(CellRect window, int lines, std::uint8_t attribute) {
    const int top = std::max(window.top, 0);
    const int bottom = std::min(window.bottom, text_rows() - 1);
    for (int i = 0; i <= bottom - top; ++i) {
        // Rows are visited so that each source is read before it is overwritten: from the top when
        // moving up, from the bottom when moving down. With 25 rows and 1 line, row 0 takes row 1,
        // and row 24 is blanked because its source, 25, lies outside.
        const int row = lines >= 0 ? top + i : bottom - i;
        const int source = row + lines;
        const bool freed = lines == 0 || source < top || source > bottom;
        for (int column = std::max(window.left, 0); column <= std::min(window.right, text_columns - 1); ++column)
            cell_at(column, row) = freed ? Cell{' ', attribute} : cell_at(column, source);
    }
}

void clear_screen(std::uint8_t attribute) {
    scroll(whole_screen(), 0, attribute);
    set_cursor_position({});
}

void teletype(std::string_view text) {
    constexpr int tab_width = 8;
    // A parked cursor is brought back onto the screen first, as `cell_at` needs a valid place.
    CursorPosition cursor{std::clamp(cursor_position().column, 0, text_columns - 1),
                          std::clamp(cursor_position().row, 0, text_rows() - 1)};
    for (const char character : text) {
        switch (character) {
        case '\a': beep(); continue;
        case '\b': cursor.column = std::max(cursor.column - 1, 0); break;
        // Goes to the next multiple of 8: column 10 moves to 16. From 72 on it reaches 80 and
        // wraps below.
        case '\t': cursor.column += tab_width - cursor.column % tab_width; break;
        case '\r': cursor.column = 0; break;
        case '\n': line_feed(cursor); break;
        // Only the character changes; the cell keeps its attribute.
        default: cell_at(cursor.column++, cursor.row).character = character;
        }
        if (cursor.column >= text_columns) {
            cursor.column = 0;
            line_feed(cursor);
        }
        set_cursor_position(cursor);
    }
}

std::span<std::uint8_t> graphics_pixels() {
    return display().pixels;
}

void set_graphics_mode(bool on) {
    display().graphics = on;
}

bool in_graphics_mode() {
    return display().graphics;
}

Rgb screen_colour(int text_colour) {
    // clang-format off
    constexpr std::array<Rgb, 16> palette{{
        {0x00, 0x00, 0x00}, // black
        {0x00, 0x00, 0xAA}, // blue
        {0x00, 0xAA, 0x00}, // green
        {0x00, 0xAA, 0xAA}, // cyan
        {0xAA, 0x00, 0x00}, // red
        {0xAA, 0x00, 0xAA}, // magenta
        {0xAA, 0x55, 0x00}, // brown
        {0xAA, 0xAA, 0xAA}, // light grey
        {0x55, 0x55, 0x55}, // dark grey
        {0x55, 0x55, 0xFF}, // light blue
        {0x55, 0xFF, 0x55}, // light green
        {0x55, 0xFF, 0xFF}, // light cyan
        {0xFF, 0x55, 0x55}, // light red
        {0xFF, 0x55, 0xFF}, // light magenta
        {0xFF, 0xFF, 0x55}, // yellow
        {0xFF, 0xFF, 0xFF}, // white
    }};
    // clang-format on
    return palette[text_colour & 0xF];
}

} // namespace nuv::machine
