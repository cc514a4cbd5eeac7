/*
 * Chooses which columns of the rows become series for each kind of line graph, and how each series
 * is drawn, named and fitted. line_series_of picks one of four builders. Three of them start from
 * variable_lines, which makes a plain line for each plotted variable, and then change the looks;
 * range marks use three fixed columns instead. Fits are added last, except to sequential charts,
 * which return before that step.
 */
#include "grafmenu/plotprep/lines/line_series.hpp"

#include "grafmenu/plotprep/fits/fit_options.hpp"
#include "grafmenu/plotprep/labels/names.hpp"

namespace nuv::grafmenu {
namespace {

/// In cases.
constexpr float box_width = 0.8f;
constexpr float cap_width = 0.5f;

PlotType2D range_type(const Preparation& prep) {
    return cases_run_upwards(prep) ? PlotType2D::MinMaxY : PlotType2D::MinMaxX;
}

/// A line for each plotted variable, with a legend if there are several.
std::vector<LineSeries> variable_lines(const Preparation& prep) {
    const int count = static_cast<int>(prep.plotted().size());
    std::vector<LineSeries> all;
    for (int index = 0; index < count; ++index) {
        // The variables of the right axis are the last ones plotted: with three plotted and one on
        // the right, indexes 0 and 1 go left and 2 goes right.
        const YSide side = index < count - right_y_count(prep) ? YSide::Left : YSide::Right;
        // The columns of the groups come first and are skipped: with a group count of 2, the first
        // plotted variable is column 2.
        all.push_back({.column = prep.group_count + index,
                       .name = count > 1 ? var_name_with_side(prep, prep.plotted()[index], side) : "",
                       .side = side});
    }
    return all;
}

std::vector<LineSeries> line_plot_series(const Preparation& prep, const LineRows& rows) {
    std::vector<LineSeries> all = variable_lines(prep);
    const auto level = prep.options.deviation_level.value();
    for (LineSeries& series : all) {
        // Deviation bars replace the whole look, but only where the cases run along the graph;
        // otherwise the line stays and the level is ignored.
        if (level && !cases_run_upwards(prep))
            series.look = {.type = PlotType2D::BarDev, .level = *level};
        // The marks take over both legend lines, so a variable name set by variable_lines is lost
        // here.
        if (shows_case_marks(prep, rows)) {
            series.name = "selected";
            series.label = "points";
        }
    }
    return all;
}

/// The ranges of the groups, and a line through their means.
std::vector<LineSeries> range_mark_series(const Preparation& prep) {
    // Columns 0, 1 and 2 hold the lowest, the mean and the highest. The first series draws the
    // range together with its partner, so the partner has no look of its own but must stay in the
    // list.
    return {{.column = 0, .name = "range", .look = {.type = range_type(prep), .width = cap_width, .partner = 2}},
            {.column = 1, .line = {.type = LineType::Solid, .width = 0, .colour = 1}},
            {.column = 2, .look = {.type = PlotType2D::None}}};
}

/// The variables are the minimum, the maximum and the value. Many ranges are too thin for boxes.
std::vector<LineSeries> range_chart_series(const Preparation& prep, const LineRows& rows) {
    constexpr int most_boxes = 36;
    std::vector<LineSeries> all = variable_lines(prep);
    // The calls of at() throw if fewer than three variables are plotted. A table of 36 rows still
    // gets boxes, one of 37 gets lines.
    all.at(0).look = {.type = range_type(prep),
                      .bar_style = rows.table.size() <= most_boxes ? BarStyle::Box : BarStyle::Line,
                      .width = box_width,
                      .partner = 1};
    all.at(1).look = {.type = PlotType2D::None};
    all.at(2).look = {.type = PlotType2D::Scatter};
    return all;
}

// Mixed charts fill the variables of the X list and leave the others open: with two variables in
// that list, columns 0 and 1 are areas and column 2 is not.
PlotTypeOptions sequential_look(const Preparation& prep, int column) {
    const bool area_variable = column < prep.request.roles.count(Role::XList);
    switch (prep.graph()) {
    case GraphNumber::AreaChart: return {.type = PlotType2D::Line, .area = true};
    case GraphNumber::MixedLineChart: return {.type = PlotType2D::Line, .area = area_variable};
    case GraphNumber::StepChart: return {.type = PlotType2D::Step};
    case GraphNumber::StepAreaChart: return {.type = PlotType2D::Step, .area = true};
    case GraphNumber::MixedStepChart: return {.type = PlotType2D::Step, .area = area_variable};
    case GraphNumber::ColumnChart: return {.type = PlotType2D::BarX, .bar_style = BarStyle::Box, .width = box_width};
    case GraphNumber::BarChart: return {.type = PlotType2D::BarLeftY, .bar_style = BarStyle::Box, .width = box_width};
    case GraphNumber::PieChart: return {.type = PlotType2D::Pie, .figures = FiguresMode::OnlyX}; // percentages
    default: return {.type = PlotType2D::Line};
    }
}

/// The highest stack comes first, so that the lower ones are painted over it.
std::vector<LineSeries> sequential_series(const Preparation& prep) {
    std::vector<LineSeries> all = variable_lines(prep);
    for (LineSeries& series : all)
        series.look = sequential_look(prep, series.column);
    // Sides and looks were settled from the plotted order and the column, so turning the list
    // round changes only the order of painting. From here on a series' index no longer tells its
    // column.
    std::ranges::reverse(all);
    return all;
}

} // namespace

// Two graph types run upwards by themselves; any other does so only through the orientation
// option.
bool cases_run_upwards(const Preparation& prep) {
    return prep.graph() == GraphNumber::VerticalTime || prep.graph() == GraphNumber::BarChart ||
           prep.options.orientation == OrientationChoice::Vertical;
}

FitType line_fit(const Preparation& prep) {
    return prep.options.custom_function.on() ? FitType::Custom : chosen_curve_fit(prep);
}

// A mark belongs to one case, so each row must be a single case: a condensed row or a mean of
// several cases could not show one.
bool shows_case_marks(const Preparation& prep, const LineRows& rows) {
    return prep.request.mark_selected_cases && !rows.condensed && aggregation_index(prep) == 1;
}

std::vector<LineSeries> line_series_of(const Preparation& prep, const LineRows& rows) {
    if (prep.request.type() == GraphType::Sequential)
        return sequential_series(prep);
    // The range chart is tested first, so it keeps its own three series even when range marks
    // apply as well.
    std::vector<LineSeries> all = prep.graph() == GraphNumber::RangeChart ? range_chart_series(prep, rows)
                                  : has_range_marks(prep)                 ? range_mark_series(prep)
                                                                          : line_plot_series(prep, rows);
    // A range chart, or an aggregated graph, fits one curve: that of its first series, or with range marks that of
    // the means, round which the lows and highs lie.
    const bool one_curve = prep.graph() == GraphNumber::RangeChart || aggregation_index(prep) > 1;
    // Held as a reference so that the loop can recognise this series by its address; the list must
    // not grow or be reordered before the loop ends.
    const LineSeries& fitted = all.at(has_range_marks(prep) ? 1 : 0);
    for (LineSeries& series : all)
        if (!one_curve || &series == &fitted)
            series.fit = line_fit(prep);
    return all;
}

} // namespace nuv::grafmenu
