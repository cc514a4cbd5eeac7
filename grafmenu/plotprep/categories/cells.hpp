#pragma once

#include "grafmenu/plotprep/cases/slot.hpp"
#include "records/case_style.hpp"

/// The cells that up to two category variables divide the cases into, numbered from 0.
/// Without a category variable there is one cell. `values` starts with the values of the category variables.
namespace nuv::grafmenu {

/// How many cells there are.
inline int cell_count(std::span<const Slot> groups) {
    int count = 1;
    for (const Slot& group : groups)
        count *= group.categories.count();
    return count;
}

/// The cell in a table with a row for each category of the first variable; none for a value outside its categories.
inline std::optional<int> categ_cell_3d(std::span<const Slot> groups, std::span<const float> values) {
    int cell = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const auto index = groups[i].categories.index_of(values[i]);
        if (!index)
            return std::nullopt;
        cell = cell * groups[i].categories.count() + *index;
    }
    return cell;
}

/// The cell in the order of a graph's panels, which are drawn from the top: the second variable runs backwards.
inline std::optional<int> categ_cell_2d(std::span<const Slot> groups, std::span<const float> values) {
    const auto cell = categ_cell_3d(groups, values);
    if (!cell || groups.size() < 2)
        return cell;
    const int rows = groups[1].categories.count();
    return *cell + rows - 1 - 2 * (*cell % rows);
}

/// What a point's second list says of the panel that shows a 2D cell: the row in the high byte, the column in the low.
inline float panel_code(std::span<const Slot> groups, int cell) {
    const int rows = groups.size() < 2 ? 1 : groups[1].categories.count();
    return static_cast<float>(cell % rows * 256 + cell / rows);
}

/// The fill of the `k`th slice or bar.
inline float category_fill_code(int k) {
    return static_cast<float>(CaseStyle::numbered(k).code());
}

/// The fill of a slice or a bar, counted from 0. The fills in colour 1, which is that of the outlines, are passed over.
inline float slice_fill_code(int slice) {
    return category_fill_code(slice + 2 + slice / 15);
}

} // namespace nuv::grafmenu
