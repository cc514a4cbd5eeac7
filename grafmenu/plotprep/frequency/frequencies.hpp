#pragma once

#include "grafmenu/plotprep/preparation.hpp"
#include "grafmenu/plotprep/statistics/moments.hpp"

namespace nuv::grafmenu {

/// A value, or a pair of values, and the summed weight of the cases that have it.
struct Frequency {
    float x = 0;
    float y = 0; ///< 0 in a graph of one variable.
    double weight = 0;
};

/// The distinct values of a graph's one or two variables.
struct Frequencies {
    /// Ascending by x, then by y. When there are too many distinct values, these are the centres of a grid's cells.
    std::vector<Frequency> records;
    /// Of the cases themselves, grid or not.
    PairMoments moments;
};

/// Counts the cases that have all their values. Leaves the ranges in the slots, and abandons the graph without cases.
Frequencies count_frequencies(Preparation& prep);

} // namespace nuv::grafmenu
