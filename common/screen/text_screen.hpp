#pragma once

#include "platform/machine/screen.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

/// Writing on the text screen. Columns and rows count from 0. What falls outside the screen is dropped.
namespace nuv {

/// A cell's colours: the foreground in the low half, the background in the high half.
using Attribute = std::uint8_t;

/// The attribute with foreground and background exchanged.
constexpr Attribute scr_swap_attr(Attribute attribute) {
    return static_cast<Attribute>(attribute << 4 | attribute >> 4);
}

/// Writes a character and keeps the cell's attribute. False, with nothing written, for a cell off the screen.
bool scr_put_char(char character, int column, int row);

/// Writes a character with its attribute.
bool scr_put_cell(char character, Attribute attribute, int column, int row);

/// Writes a text in one attribute. It runs on into the next row.
void scr_write_text_attr(std::string_view text, Attribute attribute, int column, int row);

/// Moves the cursor below the last row, where it does not show.
void scr_park_cursor();

/// The cells of a screen rectangle, which come back when it goes out of scope. A moved-from one puts nothing back.
class SaveUnder {
public:
    SaveUnder(SaveUnder&& other) noexcept : rect_(other.rect_), cells_(std::exchange(other.cells_, {})) {}
    SaveUnder& operator=(SaveUnder&&) = delete;
    ~SaveUnder() { restore_rect(); }

    /// Puts the cells back now; later calls do nothing.
    void restore_rect();

private:
    friend SaveUnder scr_save_rect(machine::CellRect rect);
    SaveUnder(machine::CellRect rect, std::vector<machine::Cell> cells) : rect_(rect), cells_(std::move(cells)) {}

    machine::CellRect rect_;
    std::vector<machine::Cell> cells_; ///< Row after row; empty once they are back.
};

/// Keeps a rectangle of the screen, all four edges included.
SaveUnder scr_save_rect(machine::CellRect rect);

/// Keeps the cursor's place and shape, and puts them back when it goes out of scope.
class SavedCursor {
public:
    SavedCursor() = default;
    ~SavedCursor();
    SavedCursor(const SavedCursor&) = delete;
    SavedCursor& operator=(const SavedCursor&) = delete;

    machine::CursorShape shape() const { return shape_; }

private:
    machine::CursorPosition position_ = machine::cursor_position();
    machine::CursorShape shape_ = machine::cursor_shape();
};

} // namespace nuv
