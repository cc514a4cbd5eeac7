#pragma once

#include "platform/machine/screen.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace nuv::grafmenu {

inline constexpr int screen_columns = machine::text_columns;

/// A cell of the text screen. Rows and columns count from 1.
struct Place {
    int row = 1, column = 1;
};

/// A rectangle of cells.
struct Area {
    int row = 1, column = 1, width = 0, height = 0;

    int last_row() const { return row + height - 1; }
    int last_column() const { return column + width - 1; }
    /// The same rectangle as the machine counts it.
    machine::CellRect cells() const { return {column - 1, row - 1, last_column() - 1, last_row() - 1}; }
};

/// What a text is for, which decides its colour. The first six are the slots of the `ColourTable`.
enum class Ink {
    Normal,
    /// List items and values.
    Item,
    /// Hot keys and marked items.
    Hotkey,
    /// Frames of plain windows and of the main menu.
    Frame,
    /// Inside and frame of boxes.
    Box,
    /// Prompts and the current list item.
    Prompt,
    /// The message line.
    HotkeyInverse,
    /// The current item in a box.
    BoxInverse,
    /// Grey on black, whatever the settings: the screen as other programs expect it.
    Terminal,
    /// Black on grey, whatever the settings.
    Alert,
};

/// The text attributes of the inks from `Normal` to `Prompt`, and a seventh that is only stored.
using ColourTable = std::array<std::uint8_t, 7>;

/// Whether the display has no colours.
bool monochrome_display();

/// The colours that suit the display.
ColourTable default_colours();

/// The lines of a frame. `Crossed` has crossings in its corners; `Blank` draws blanks.
enum class FrameStyle { Single, Double, DoubleHorizontal, DoubleVertical, Crossed, Blank };

enum class CursorShape { Normal, Insert };

/// Draws on the text screen. Whatever lies outside it is cut off.
class Screen {
public:
    explicit Screen(const ColourTable& colours) : colours_(colours) {}

    /// The number of rows, which is also the last row.
    int rows() const;
    /// The whole screen.
    Area all() const { return from_row(1); }
    /// The full width from a row down to the last.
    Area from_row(int row) const { return {row, 1, screen_columns, rows() - row + 1}; }

    /// Writes a text and returns the place after it.
    Place write(Place at, std::string_view text, Ink ink = Ink::Normal);
    /// Writes a text cut or filled with blanks to a width, and returns the place after it.
    Place write_field(Place at, std::string_view text, int width, Ink ink = Ink::Normal);
    /// Writes a text whose first characters are a hot key, and returns the place after it.
    Place write_hotkey(Place at, std::string_view text, int hot_length);
    /// Writes a character a number of times, and returns the place after them.
    Place repeat(Place at, char character, int count, Ink ink = Ink::Normal);
    /// Blanks cells of one row.
    void blank_row(Place at, int count, Ink ink = Ink::Normal) { repeat(at, ' ', count, ink); }
    /// Blanks a rectangle.
    void clear_rect(Area area, Ink ink = Ink::Normal);
    /// Blanks the rows from this one to the last.
    void clear_rows(int first_row) { clear_rect(from_row(first_row)); }
    void clear_last_row() { clear_rows(rows()); }

    /// Draws a frame on the edge of a rectangle.
    void frame(Area area, FrameStyle style, Ink ink = Ink::Frame);
    /// Blanks a rectangle and frames it, both in the box colour.
    void open_frame(Area area, FrameStyle style);
    /// Draws a line across a frame of that width, joined to its sides.
    void hline_ends(Place at, int width, FrameStyle style, Ink ink = Ink::Frame);

    /// Shows the cursor at a place.
    void cursor_to(Place at, CursorShape shape = CursorShape::Normal);
    /// Hides the cursor below the screen.
    void park_cursor();

private:
    std::uint8_t attribute(Ink ink) const;

    const ColourTable& colours_;
};

} // namespace nuv::grafmenu
