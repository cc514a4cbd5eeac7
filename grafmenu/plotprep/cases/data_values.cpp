/*
 * Keeps the rows of a graph, with their marks and labels, in parallel lists and sorts them by
 * cell. Sorting first finds each row's cell, then collects row numbers per cell, and last copies
 * the rows cell by cell into a new table that replaces this one.
 */
#include "grafmenu/plotprep/cases/data_values.hpp"

#include "grafmenu/plotprep/categories/cells.hpp"

namespace nuv::grafmenu {
namespace {

/// The cell that each row's leading columns fall into; none for a row outside all cells.
std::vector<std::optional<int>> cells_of_rows(std::span<const Slot> groups, const DataValues& table) {
    std::vector<std::optional<int>> cells(table.size());
    for (int index = 0; index < table.size(); ++index)
        cells[index] = categ_case_cell_2d(groups, table.row(index));
    return cells;
}

} // namespace

void DataValues::add(std::span<const float> values, bool marked, std::string label) {
    values_.insert(values_.end(), values.begin(), values.end());
    marks_.push_back(marked);
    labels_.push_back(std::move(label));
}

std::vector<int> DataValues::group_by_cell(std::span<const Slot> groups) {
    const std::vector<std::optional<int>> row_cells = cells_of_rows(groups, *this);
    std::vector<std::vector<int>> cells(cell_count(groups));
    // A row without a cell enters no list, which is how it gets dropped.
    for (int index = 0; index < size(); ++index)
        if (const auto cell = row_cells[index])
            cells[*cell].push_back(index);

    DataValues sorted(columns_);
    std::vector<int> sizes;
    for (const std::vector<int>& members : cells) {
        // An empty cell adds a 0, so that the sizes can be indexed by cell number.
        sizes.push_back(static_cast<int>(members.size()));
        for (const int index : members)
            sorted.add(row(index), marks_[index], std::move(labels_[index]));
    }
    *this = std::move(sorted);
    return sizes;
}

// Nine marks take (9 + 7) / 8 = 2 bytes, and the last of them is bit 0 of byte 1.
std::vector<std::uint8_t> case_bits(const std::vector<bool>& marks) {
    std::vector<std::uint8_t> bytes((marks.size() + 7) / 8);
    for (std::size_t i = 0; i < marks.size(); ++i)
        bytes[i / 8] |= marks[i] ? 1 << i % 8 : 0;
    return bytes;
}

} // namespace nuv::grafmenu
