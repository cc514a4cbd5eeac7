#pragma once

#include "grafmenu/plotprep/cases/case_table.hpp"
#include "grafmenu/plotprep/scatter/scatter_points.hpp"

namespace nuv::grafmenu {

/// The cases of a 3D graph as points.
struct SpacePoints {
    /// A row for each point, with a column for each of the graph's slots. The rows are ordered by category.
    CaseTable table;
    /// How many of the rows each category has; a graph without a category variable has one.
    std::vector<int> group_sizes{};
    /// Whether the rows are cases, and so have their labels and marks.
    bool real_cases = true;
    /// Whether there were more cases than the graph holds.
    bool overflowed = false;
};

/// Reads the cases that have their category, an X, a Y and at least one Z. `Overflow::Truncate` is for traces: there a
/// case with a missing value stays, as a gap.
/// Leaves the ranges and the categories in the slots, and abandons the graph when there is no such case.
SpacePoints prep_3d_points(Preparation& prep, Overflow overflow);

} // namespace nuv::grafmenu
