/*
 * Plots a sample's values against their expected normal values, with a straight line for
 * comparison when the values vary. One count of the cases gives the records and their moments, and
 * the plotting positions turn ranks into expected values. Plot 0 takes the points and plot 1 the
 * line. Both hand back the range of heights they cover, so the axes are scaled last.
 */
#include "grafmenu/plotprep/frequency/probability_plot.hpp"

#include "grafmenu/plotprep/axes/axes.hpp"
#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/fits/computed_line.hpp"
#include "grafmenu/plotprep/frequency/plotting_positions.hpp"
#include "grafmenu/plotprep/labels/names.hpp"
#include "grafmenu/plotprep/labels/titles.hpp"
#include "grafmenu/plotprep/statistics/student_t.hpp"

namespace nuv::grafmenu {
namespace {

/// The line that normal data would follow, from a little before the data to a little beyond them.
struct ReferenceLine {
    double first_x, first_y;
    double last_x, last_y;
};

// Divides by the standard deviation, so the caller must make sure that the variance is positive.
double standard_score(const Moments& moments, double x) {
    return (x - moments.mean()) / moments.standard_deviation();
}

// The upper margin is a tenth of the range already widened below. Values from 0 to 10 with mean 5
// and deviation 2 give a line from (-1, -3) to (11.1, 3.05).
ReferenceLine normal_line(const Moments& moments, ValueRange values) {
    const double first = values.min - values.width() / 10;
    const double last = values.max + (values.max - first) / 10;
    return {first, standard_score(moments, first), last, standard_score(moments, last)};
}

// The far end goes through a rank, so that it follows the same formula as the points: with a
// weight of 50, a normal share of 0.98 below the end becomes rank 49.
ReferenceLine half_normal_line(const Moments& moments, ValueRange values, const PlottingPositions& positions) {
    const double last = values.max + values.width() / 10;
    const double share_below = 1 - prob_t_upper(standard_score(moments, last), normal_degrees_of_freedom);
    const double position = positions.position(moments.weight() * share_below);
    return {values.min, 0, last, prob_t_quantile(position, normal_degrees_of_freedom)};
}

/// Returns the range of the expected values.
ValueRange add_points(const Preparation& prep, Builder2D& graph, const PlottingPositions& positions,
                      std::span<const Frequency> records) {
    // The points come first because the series needs their number. The callback lets a stopped
    // graph break off between records.
    const std::vector<PointXY> points = positions.points(records, [&] { abandon_if_stopped(prep); });
    const Series series = graph.plot_create_series(0, {.point_count = static_cast<int>(points.size())});
    std::ranges::copy(points, series.points.begin());
    // A total weight of 200 gives the divisor 601 and hence steps without markers; 199 gives 598
    // and a circle for each point.
    graph.plot_set_type(series.plot, {.type = positions.thinned() ? PlotType2D::Step : PlotType2D::Scatter});
    if (!positions.thinned())
        graph.plot_set_marker(series.plot, {.on = true, .type = MarkerType::Circle, .size = 3});

    ValueRange expected;
    for (const PointXY& point : points)
        expected.include(point.y);
    return expected;
}

ValueRange add_reference_line(Builder2D& graph, const ReferenceLine& line) {
    return add_computed_line(
        graph, 1, {.name = "normal", .label = "expected", .first_x = line.first_x, .last_x = line.last_x},
        [&](double x) {
            // The fraction is 0 at the first end and 1 at the last, which must therefore differ in
            // x.
            return std::lerp(line.first_y, line.last_y, (x - line.first_x) / (line.last_x - line.first_x));
        });
}

void add_titles(const Preparation& prep, Builder2D& graph, Expectation expectation) {
    TopTitles titles(prep, graph);
    titles.standard_2d();
    titles.add(std::string(expectation == Expectation::HalfNormal ? "Half-" : "") + "Normal Probablility Plot");
    graph.set_title(title::left_y_axis, "Expected Normal Value");
    graph.set_title(title::x_axis, var_name_from_letter(prep, prep.slots[0]));
}

} // namespace

void prep_probability_plot(Preparation& prep, GraphDescription& description) {
    const Frequencies frequencies = count_frequencies(prep);
    const Moments& moments = frequencies.moments.x();
    const bool half = prep.graph() == GraphNumber::HalfNormalProbability;
    const Expectation expectation = half ? Expectation::HalfNormal : Expectation::Normal;
    const PlottingPositions positions(expectation, moments.weight());

    Builder2D& graph = description.begin_2d(prep.request.font_number);
    add_titles(prep, graph, expectation);
    ValueRange values = prep.slots[0].range;
    ValueRange expected = add_points(prep, graph, positions, frequencies.records);
    // A sample of equal values has no deviation to divide by, so it gets its points but no line.
    if (moments.variance() > 0) {
        const ReferenceLine line = half ? half_normal_line(moments, values, positions) : normal_line(moments, values);
        expected.include(add_reference_line(graph, line));
        // The x axis must also hold the line's overhang beyond the data.
        values = {to_stored(line.first_x), to_stored(line.last_x)};
    }

    place_value_labels(prep, graph, AxisId::LowerX, prep.slots[0]);
    scale_axis_for_points(graph, AxisId::LowerX, values);
    scale_axis_for_points(graph, AxisId::LeftY, expected);
    // Copied only after the left axis has its final scale, so that both sides agree.
    graph.scale(AxisId::RightY) = graph.scale(AxisId::LeftY);
}

} // namespace nuv::grafmenu
