#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// The display: a page of text cells or, in graphics mode, a page of pixels. Columns and rows count from 0.
namespace nuv::machine {

constexpr int text_columns = 80;
constexpr int standard_text_rows = 25;
constexpr int most_text_rows = 43;

/// A character of code page 437 and its attribute: foreground in bits 0..3, background in bits 4..6, blink in bit 7.
struct Cell {
    char character = ' ';
    std::uint8_t attribute = 0x07;

    bool operator==(const Cell&) const = default;
};

/// A rectangle of cells; all four edges belong to it.
struct CellRect {
    int left, top, right, bottom;
};

struct CursorPosition {
    int column = 0, row = 0;

    bool operator==(const CursorPosition&) const = default;
};

/// The scan lines that the cursor covers, of a cell of 8 (14 in monochrome). A start of 32 or more hides it.
struct CursorShape {
    std::uint8_t start = 6, end = 7;

    bool operator==(const CursorShape&) const = default;
};

/// The cells of the rows in use, row after row. What is written here is on the screen.
std::span<Cell> text_cells();

/// 25 or 43.
int text_rows();
/// Switches between 25 and 43 rows; a change clears the screen. Each program starts with 25.
void set_text_rows(int rows);

/// Whether the text screen shows shades only (video mode 7).
bool is_monochrome();

/// A cursor below the last row is parked: it does not show.
CursorPosition cursor_position();
void set_cursor_position(CursorPosition position);
CursorShape cursor_shape();
void set_cursor_shape(CursorShape shape);

/// Moves a window's contents up (down for negative `lines`) and blanks the freed rows. 0 lines blank it all.
void scroll(CellRect window, int lines, std::uint8_t attribute);
/// Blanks the screen and puts the cursor at its top left.
void clear_screen(std::uint8_t attribute = 0x07);
/// Writes at the cursor as a terminal does: it wraps and scrolls, and obeys CR, LF, backspace, tab and bell.
void teletype(std::string_view text);

constexpr int graphics_width = 1280;
constexpr int graphics_height = 960;

/// The graphics page, top row first, a byte per pixel. Each holds a text colour 0..15.
std::span<std::uint8_t> graphics_pixels();

/// Chooses which page shows. Neither is cleared. Each program starts in text mode.
void set_graphics_mode(bool on);
bool in_graphics_mode();

struct Rgb {
    std::uint8_t red, green, blue;
};

/// How text colour 0..15 looks.
Rgb screen_colour(int text_colour);

} // namespace nuv::machine
