#pragma once

#include "grafmenu/plotprep/cases/data_values.hpp"
#include "grafmenu/plotprep/preparation.hpp"

namespace nuv::grafmenu {

/// What becomes of a sequence that has more rows than its graph has room for.
enum class LongSequence {
    Truncate, ///< The first rows.
    Envelope, ///< The lowest and the highest value of each stretch. For one variable only.
    Sample,   ///< An even sample of real cases, which does not bias a fit as the extremes would.
};

/// What a graph asks of the pass over its sequence of cases.
struct LinePass {
    int row_limit;
    LongSequence overflow = LongSequence::Truncate;
};

/// A sequence of cases, or of groups of cases, in the order of the file.
struct LineRows {
    /// A value for each slot; with range marks, the lowest, the mean and the highest of the one variable.
    /// In a categorized graph the rows are ordered by cell.
    DataValues table;
    /// Where each row stands on the case axis, which counts on from the first case of the range.
    std::vector<float> places{};
    /// The number in the data file of each row's case, where the rows are all the cases in their order.
    std::vector<int> case_numbers{};
    /// How many of the rows each cell has; none in a condensed graph.
    std::vector<int> cell_sizes{};
    /// How many places the case axis has to show.
    int length = 0;
    bool condensed = false;
    /// How many cases each row of a condensed graph stands for.
    int cases_per_row = 1;
    bool truncated = false;
};

/// How many cases the user wants averaged into each point; 1 without aggregation.
int aggregation_index(const Preparation& prep);

/// Whether each group of an aggregated plot shows its range as well as its mean.
bool has_range_marks(const Preparation& prep);

/// Reads the cases that have their categories; one whose plotted values are missing keeps its place.
/// Leaves the ranges and the categories in the slots, and abandons the graph when there is nothing to plot.
LineRows prep_line_data_pass(Preparation& prep, const LinePass& pass);

} // namespace nuv::grafmenu
