#pragma once

#include "grafmenu/plotprep/cases/slot.hpp"

#include <string>

namespace nuv::grafmenu {

/// The data values of one preparation: the cases that the graph keeps, a row of values each in slot order, with
/// each case's mark and label.
class DataValues {
public:
    explicit DataValues(std::size_t columns) : columns_(columns) {}

    /// Appends a row, which must have a value per column.
    void add(std::span<const float> values, bool marked = false, std::string label = {});

    int size() const { return static_cast<int>(marks_.size()); }
    bool empty() const { return marks_.empty(); }
    std::span<float> row(int index) { return std::span(values_).subspan(index * columns_, columns_); }
    std::span<const float> row(int index) const { return std::span(values_).subspan(index * columns_, columns_); }
    /// The marks and the labels, one for each row.
    const std::vector<bool>& marks() const { return marks_; }
    const std::vector<std::string>& labels() const { return labels_; }

    /// Orders the rows by the cell that their leading columns fall into (`categ_case_cell_2d`), keeping the order
    /// within a cell, and returns the number of rows in each cell. Rows outside all cells are dropped.
    std::vector<int> group_by_cell(std::span<const Slot> groups);

private:
    std::size_t columns_;
    std::vector<float> values_;
    std::vector<bool> marks_;
    std::vector<std::string> labels_;
};

/// Marks in the form that the builders take: bit i % 8 of byte i / 8 for case i.
std::vector<std::uint8_t> case_bits(const std::vector<bool>& marks);

} // namespace nuv::grafmenu
