#pragma once

#include "grafmenu/plotprep/axes/nice_scale.hpp"
#include "grafmenu/plotprep/labels/axis_labels.hpp"
#include "grafmenu/plotprep/labels/titles.hpp"
#include "grafmenu/plotprep/lines/line_rows.hpp"

/// The scales and titles of the graphs that show values along their sequence of cases, in 2D and in 3D.
namespace nuv::grafmenu {

/// What the case axis is called.
inline constexpr std::string_view case_axis_title = "CASE";

/// The labels of the case axis; none unless the user wants them and the rows are single cases.
std::vector<AxisLabel> case_axis_labels(const Preparation& prep, const LineRows& rows);

/// A whole step for a case axis over these places. That of an aggregated graph without panels is a number of groups,
/// and that of a condensed one half a row's cases and then a number of rows.
float case_axis_step(const Preparation& prep, ValueRange places, int cases_per_row = 1);

/// Round limits a tenth beyond the values, with a tick for each whole number where those have labels.
AxisSpan value_axis_span(ValueRange values, bool labelled);

/// Says so when the points are not simply all the cases.
void add_sequence_titles(const Preparation& prep, const LineRows& rows, TopTitles& titles);

} // namespace nuv::grafmenu
