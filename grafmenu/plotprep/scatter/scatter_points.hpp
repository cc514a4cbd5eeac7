#pragma once

#include "grafmenu/plotprep/preparation.hpp"
#include "grafmenu/plotprep/statistics/moments.hpp"
#include "records/points.hpp"

namespace nuv::grafmenu {

/// What becomes of the cases of a scatterplot when there are too many for the graph.
enum class Overflow {
    MeanPoints, ///< Neighbouring points merge, which keeps the outline of the cloud and its stray points.
    Sample,     ///< An even sample of real cases, which keeps the density that a fit depends on.
    Truncate,   ///< The first cases.
};

/// What a scatterplot asks of the pass over its cases.
struct ScatterPass {
    int budget; ///< The most points of all series together.
    Overflow overflow;
    bool moments = false; ///< Whether an ellipse is wanted.
};

/// The cases of a scatterplot as points.
struct ScatterPoints {
    /// The points of each Y variable. In a categorized graph they are ordered by cell.
    std::vector<std::vector<PointXY>> series;
    /// In a categorized graph, how many of the points each cell has.
    std::vector<int> cell_sizes;
    /// A label and a mark for each point of a series; none when the graph has none, or its points are no cases.
    std::vector<std::string> labels;
    std::vector<bool> marks;
    /// Of X and the first Y variable over all cases, when asked for.
    PairMoments moments;
    /// Whether the cases exceeded the budget.
    bool overflowed = false;
};

/// Reads the cases that have their categories, an X and at least one Y; X is the first plotted variable.
/// Leaves the ranges and the categories in the slots, and abandons the graph when there is no such case.
ScatterPoints prep_scatter_points(Preparation& prep, const ScatterPass& pass);

} // namespace nuv::grafmenu
