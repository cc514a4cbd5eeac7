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

/// The one cell at a place, or none.
machine::Cell* cell_at(int column, int row) {
    const std::span<machine::Cell> cells = cells_from(column, row, 1);
    return cells.empty() ? nullptr : cells.data();
}

} // namespace

bool scr_put_char(char character, int column, int row) {
    machine::Cell* cell = cell_at(column, row);
    if (cell)
        cell->character = character;
    return cell != nullptr;
}

bool scr_put_cell(char character, Attribute attribute, int column, int row) {
    machine::Cell* cell = cell_at(column, row);
    if (cell)
        *cell = {character, attribute};
    return cell != nullptr;
}

void scr_write_text_attr(std::string_view text, Attribute attribute, int column, int row) {
    auto character = text.begin();
    for (machine::Cell& cell : cells_from(column, row, text.size()))
        cell = {*character++, attribute};
}

void scr_park_cursor() {
    machine::set_cursor_position({.column = 0, .row = machine::text_rows()});
}

SaveUnder scr_save_rect(machine::CellRect rect) {
    std::vector<machine::Cell> cells;
    for (int row = rect.top; row <= rect.bottom; ++row) {
        for (int column = rect.left; column <= rect.right; ++column) {
            const auto cell = cells_from(column, row, 1);
            cells.push_back(cell.empty() ? machine::Cell{} : cell.front());
        }
    }
    return {rect, std::move(cells)};
}

void SaveUnder::restore_rect() {
    if (cells_.empty())
        return;
    auto cell = cells_.begin();
    for (int row = rect_.top; row <= rect_.bottom; ++row)
        for (int column = rect_.left; column <= rect_.right; ++column, ++cell)
            scr_put_cell(cell->character, cell->attribute, column, row);
    cells_.clear();
}

SavedCursor::~SavedCursor() {
    machine::set_cursor_shape(shape_);
    machine::set_cursor_position(position_);
}

} // namespace nuv
