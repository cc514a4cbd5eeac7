#include "common/screen/text_screen.hpp"

#include <algorithm>

namespace nuv {

namespace {

/// Up to `count` cells from a place on; none when the place is not on the screen.
std::span<machine::Cell> cells_from(int column, int row, std::size_t count) {
    if (column < 0 || column >= machine::text_columns || row < 0 || row >= machine::text_rows())
        return {};
    const std::size_t start = static_cast<std::size_t>(row) * machine::text_columns + static_cast<std::size_t>(column);
    const auto rest = machine::text_cells().subspan(start);
    return rest.first(std::min(count, rest.size()));
}

} // namespace

void scr_put_char(char character, int column, int row) {
    scr_write_text({&character, 1}, column, row);
}

void scr_put_cell(char character, Attribute attribute, int column, int row) {
    scr_write_text_attr({&character, 1}, attribute, column, row);
}

void scr_write_text(std::string_view text, int column, int row) {
    auto character = text.begin();
    for (machine::Cell& cell : cells_from(column, row, text.size()))
        cell.character = *character++;
}

void scr_write_text_attr(std::string_view text, Attribute attribute, int column, int row) {
    auto character = text.begin();
    for (machine::Cell& cell : cells_from(column, row, text.size()))
        cell = {*character++, attribute};
}

void scr_park_cursor() {
    machine::set_cursor_position({.column = 0, .row = machine::text_rows()});
}

SavedRect::SavedRect(machine::CellRect rect) : rect_(rect) {
    for (int row = rect_.top; row <= rect_.bottom; ++row) {
        for (int column = rect_.left; column <= rect_.right; ++column) {
            const auto cell = cells_from(column, row, 1);
            cells_.push_back(cell.empty() ? machine::Cell{} : cell.front());
        }
    }
}

SavedRect::~SavedRect() {
    auto cell = cells_.begin();
    for (int row = rect_.top; row <= rect_.bottom; ++row)
        for (int column = rect_.left; column <= rect_.right; ++column, ++cell)
            scr_put_cell(cell->character, cell->attribute, column, row);
}

SavedCursor::~SavedCursor() {
    machine::set_cursor_shape(shape_);
    machine::set_cursor_position(position_);
}

} // namespace nuv
