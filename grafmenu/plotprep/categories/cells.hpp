#pragma once

#include "grafmenu/plotprep/cases/slot.hpp"
#include "records/points.hpp"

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
inline std::optional<int> categ_case_cell_3d(std::span<const Slot> groups, std::span<const float> values) {
    int cell = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const auto index = groups[i].categories.index_of_value(values[i]);
        if (!index)
            return std::nullopt;
        cell = cell * groups[i].categories.count() + *index;
    }
    return cell;
}

/// The cell in the order of a graph's panels, which are drawn from the top: the second variable runs backwards.
inline std::optional<int> categ_case_cell_2d(std::span<const Slot> groups, std::span<const float> values) {
    const auto cell = categ_case_cell_3d(groups, values);
    if (!cell || groups.size() < 2)
        return cell;
    const int rows = groups[1].categories.count();
    return *cell + rows - 1 - 2 * (*cell % rows);
}

/// False when a value is missing or the user's boundaries leave it out. It can be asked before the ranges are known.
inline bool within_boundaries(std::span<const Slot> groups, std::span<const float> values) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const CategoryRecord& categories = groups[i].categories;
        if (categories.kind() == CategoryKind::Boundaries ? !categories.index_of_value(values[i])
                                                          : std::isnan(values[i]))
            return false;
    }
    return true;
}

/// The fills that the points of a cell get in turn.
enum class PointFills {
    All,
    Slices, ///< Not those in colour 1, which is that of the outlines.
};

/// Whether the fills start afresh in each cell or count on through all of them.
enum class FillRun { PerCell, AcrossCells };

/// Fills a series' second list, if it has one, with the fill and the panel of each point. The points are ordered by
/// their 2D cells.
void write_point_codes(std::span<PointXY> codes, std::span<const Slot> groups, std::span<const int> cell_sizes,
                       PointFills fills, FillRun run = FillRun::PerCell);

} // namespace nuv::grafmenu
