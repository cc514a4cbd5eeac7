#pragma once

#include "grafmenu/plotprep/cases/data_values.hpp"
#include "grafmenu/plotprep/preparation.hpp"
#include "grafmenu/plotprep/statistics/moments.hpp"

/// The pass that turns cases into the points of a 2D or a 3D graph. The first plotted variables, X or X and Y, are
/// shared by all series; each of the others gives the heights of one.
namespace nuv::grafmenu {

/// What becomes of the cases when there are too many for the graph.
enum class Overflow {
    MeanPoints, ///< Neighbouring points merge, which keeps the outline of the cloud and its stray points.
    Sample,     ///< An even sample of real cases, which keeps the density that a fit depends on.
    Truncate,   ///< The first cases.
};

/// What a graph asks of the pass.
struct PointPass {
    int dimensions; ///< 2 or 3.
    int most_cases;
    int most_mean_points = 0; ///< Of all series together.
    Overflow overflow;
    /// A case that lacks its shared values or some heights stays: a missing value takes those before it with it, as a
    /// gap in all series, and only the category variables must have theirs.
    bool gaps = false;
    bool moments = false; ///< Whether those of X and the first height are wanted.
};

/// The points of a graph.
struct PointRows {
    /// A column for each of the graph's slots; the rows are ordered by cell. A mean point has one height only.
    DataValues table;
    /// How many of the rows each cell has.
    std::vector<int> cell_sizes{};
    /// Over all cases, when asked for.
    PairMoments moments{};
    /// Whether there were more cases than the graph holds.
    bool overflowed = false;
    /// Whether the rows are mean points rather than cases.
    bool merged = false;
    /// Whether the graph shows the table's labels, and its marks. Mean points have neither.
    bool labelled = false;
    bool marked = false;
};

/// Reads the cases that have their categories, their shared values and at least one height.
/// Leaves the ranges and the categories in the slots, and abandons the graph when there is no such case.
PointRows read_points(Preparation& prep, const PointPass& pass);

} // namespace nuv::grafmenu
