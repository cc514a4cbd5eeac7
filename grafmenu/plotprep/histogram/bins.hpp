#pragma once

#include "grafmenu/plotprep/preparation.hpp"
#include "grafmenu/plotprep/statistics/moments.hpp"

/// The passes that sort the cases into the categories of a graph's first plotted variable. Each abandons the graph
/// when no case falls into any.
namespace nuv::grafmenu {

/// The table of counts of one variable.
struct HistogramTable {
    /// The sum of the weights in each category, panel after panel.
    std::vector<double> counts;
    /// Of all its values, also those outside the categories. They are only taken when asked for.
    Moments moments;
};

/// What a counting pass does besides.
struct BinOptions {
    bool moments = false;
};

/// Fixes the categories, which all plotted variables share, and counts each of these.
std::vector<HistogramTable> prep_histogram_bins(Preparation& prep, BinOptions options = {});

/// Whether a box plot has a variable that divides its values; without one it has a single box.
inline bool has_box_categories(const Preparation& prep) {
    return prep.plotted().size() > 1;
}

/// Fixes the categories, and takes the moments of the last variable in each, panel after panel.
std::vector<Moments> prep_box_moments(Preparation& prep);

/// Fixes the categories of the graph's two variables, and counts the cases in each pair (see `categ_case_cell_3d`).
std::vector<double> prep_pair_counts(Preparation& prep);

} // namespace nuv::grafmenu
