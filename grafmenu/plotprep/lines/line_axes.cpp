/*
 * Derives the steps, spans and titles that the 2D and 3D graphs of case sequences share, each from
 * the preparation, the rows and the ranges passed in, without changing them.
 */
#include "grafmenu/plotprep/lines/line_axes.hpp"

#include "common/text/strings.hpp"
#include "grafmenu/plotprep/labels/case_labels.hpp"

namespace nuv::grafmenu {

std::vector<AxisLabel> case_axis_labels(const Preparation& prep, const LineRows& rows) {
    return aggregation_index(prep) > 1 ? std::vector<AxisLabel>() : case_labels_place(prep, rows.length);
}

float case_axis_step(const Preparation& prep, ValueRange places, int cases_per_row) {
    const bool condensed = cases_per_row > 1;
    const int group = condensed ? cases_per_row : prep.group_count == 0 ? aggregation_index(prep) : 1;
    if (group == 1)
        return std::max(std::trunc(axis_nice_scale(places).step), 1.0f);
    // A condensed graph with 8 cases per row tries steps of 4, 12, 20 and so on, and one
    // aggregated by 5 tries 5, 10, 15, until no more than max_axis_labels steps fit. The half is
    // at least 1, since cases_per_row is 2 or more here.
    double step = condensed ? group / 2 : group;
    while (places.width() / step > max_axis_labels)
        step += group;
    return to_stored(step);
}

AxisSpan value_axis_span(ValueRange values, bool labelled) {
    AxisSpan span = axis_nice_scale(range_widen(values, 0.1));
    if (labelled && values.width() <= max_axis_labels)
        span.step = 1;
    return span;
}

void add_sequence_titles(const Preparation& prep, const LineRows& rows, TopTitles& titles) {
    if (const int group = aggregation_index(prep); group > 1) {
        titles.add("Aggregated Data Plot");
        titles.add(formatted("(Aggr.Index = %d)", group));
    }
    if (rows.truncated)
        titles.add("Truncated Data Plot");
    if (rows.condensed)
        titles.add("Condensed Data Plot");
}

} // namespace nuv::grafmenu
