/*
 * Draws each distinct point once, with a marker size for its class of frequency, and adds the
 * line, bands, ellipse or custom fit that the user asks for. Counting comes first because it
 * leaves the ranges in the slots and the moments that everything else is computed from. Classes
 * occupy the plot slots from 0 and the line and bands follow them, so room for these is held back
 * before the classes are formed. The axes are scaled at the end, when the y values of the line and
 * bands are known.
 */
#include "grafmenu/plotprep/frequency/frequency_scatterplot.hpp"

#include "common/text/numbers.hpp"
#include "common/text/strings.hpp"
#include "grafmenu/plotprep/axes/axes.hpp"
#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/fits/computed_line.hpp"
#include "grafmenu/plotprep/fits/data_ellipse.hpp"
#include "grafmenu/plotprep/fits/fit_options.hpp"
#include "grafmenu/plotprep/frequency/frequency_classes.hpp"
#include "grafmenu/plotprep/labels/names.hpp"
#include "grafmenu/plotprep/labels/titles.hpp"
#include "grafmenu/plotprep/statistics/student_t.hpp"

namespace nuv::grafmenu {
namespace {

/// The plot slots that the line and its two bands leave for the classes.
int most_classes(const OptionValues& options) {
    if (!options.linear_fit)
        return max_plots;
    // The line takes one slot and the bands two more. They are reserved on the strength of the
    // options alone, though add_regression may still leave the bands out.
    return options.confidence_level.is_set() ? max_plots - 3 : max_plots - 1;
}

/// Bands and an ellipse need points that do not all lie on a line.
bool has_scatter(const PairMoments& moments) {
    // An undefined r squared counts as a perfect line. A true result therefore also guarantees
    // that r squared has a value, which add_bands relies on.
    return moments.r_squared().value_or(1) < 0.9999;
}

/// Few classes are told apart by two size steps, and up to six keep clear of the smallest sizes.
int marker_size(int index, int class_count) {
    if (class_count == 1)
        return 0;
    // Two classes get sizes 4 and 6, three get 2, 4 and 6, and four get 0, 2, 4 and 6. Five drop
    // to single steps, 3 to 7, and eight use 0 to 7.
    const int stride = class_count <= 4 ? 2 : 1;
    const int sizes_used = stride * class_count;
    return stride * index + (sizes_used <= 6 ? 8 - sizes_used : 0);
}

/// The legend of a class: its lowest frequency, and its highest where that differs. A long one is cut.
std::string class_legend(const FrequencyClass& members, double highest_of_all) {
    // All numbers are padded to the width of the highest frequency, so that the legends line up:
    // if that is 120, a 5 takes three places.
    const int width = static_cast<int>(formatted("%.9g", highest_of_all).size());
    const std::string from = formatted("%*.9g", width, members.lowest);
    return members.highest > members.lowest ? from + formatted("-%*.9g", width, members.highest) : from;
}

void add_classes(Builder2D& graph, std::span<const FrequencyClass> classes) {
    const int class_count = static_cast<int>(classes.size());
    for (int slot = 0; slot < class_count; ++slot) {
        const std::vector<Frequency>& records = classes[slot].records;
        // The series is made with exactly as many points as the class has records, because the
        // copy below does not check for room.
        const Series series =
            graph.plot_create_series(slot, {.name = class_legend(classes[slot], classes.back().highest),
                                            .point_count = static_cast<int>(records.size())});
        std::ranges::transform(records, series.points.begin(), [](const Frequency& record) {
            return PointXY{record.x, record.y};
        });
        graph.plot_set_type(series.plot, {.type = PlotType2D::Scatter, .width = 0.5f});
        // Classes come in rising frequency, so the slot number doubles as the rank of the marker
        // size.
        graph.plot_set_marker(
            series.plot, {.on = true, .type = MarkerType::Circle, .size = marker_size(slot, class_count), .colour = 1});
    }
}

/// Adds the upper and the lower band from `slot` on, and returns the range of their y values.
ValueRange add_bands(Builder2D& graph, int slot, const PairMoments& moments, ValueRange xs, double level) {
    const RegressionLine line = regression_from_moments(moments);
    const double n = moments.weight();
    // The caller must make sure that r squared is defined and that the weight exceeds 2; otherwise
    // there is nothing to dereference, or the divisor is not positive.
    const double spread = t_for_confidence(level, normal_degrees_of_freedom) *
                          std::sqrt((1 - *moments.r_squared()) * moments.y().variance() / (n - 2));
    const auto half_width = [&](double x) {
        return spread * std::sqrt(std::pow(x - moments.x().mean(), 2) / moments.x().variance() + 1 + 1 / n);
    };

    // The half width is least at the mean of x and grows to both sides, so a band is a curve and
    // needs many points where the line does with two. It spans the data's own range, without the
    // line's overhang.
    const ComputedLine band{.type = LineType::Dots, .first_x = xs.min, .last_x = xs.max, .point_count = 50};
    ValueRange ys = add_computed_line(graph, slot, band, [&](double x) { return line.at(x) + half_width(x); });
    ys.include(add_computed_line(graph, slot + 1, band, [&](double x) { return line.at(x) - half_width(x); }));
    return ys;
}

/// Adds the line, and its bands where they are wanted and defined; returns the range of their y values.
ValueRange add_regression(const Preparation& prep, Builder2D& graph, int slot, const PairMoments& moments) {
    const RegressionLine line = regression_from_moments(moments);
    const ValueRange xs = prep.slots[0].range;
    // The line sticks out by a twentieth of the range at each end: data from 0 to 100 give a line
    // from -5 to 105.
    const double overhang = xs.width() / 20;
    ValueRange ys = add_computed_line(graph, slot, {.first_x = xs.min - overhang, .last_x = xs.max + overhang},
                                      [&](double x) { return line.at(x); });
    const std::optional<float> level = prep.options.confidence_level.value();
    // With a weight of 2 or less, or points practically on the line, the line stands alone and the
    // bands' slots stay unused.
    if (level && has_scatter(moments) && moments.weight() > 2)
        ys.include(add_bands(graph, slot + 1, moments, xs, *level));
    return ys;
}

std::string equation(const RegressionLine& line, const std::string& x_name, const std::string& y_name) {
    NumberLayout layout{.width = 8, .decimals = 7, .significant_digits = 14, .unpadded = true};
    const std::string intercept = numconv_put_real(line.intercept, layout);
    // The slope's sign serves as the operator between the two terms, so a positive slope needs its
    // plus written out. The intercept is formatted before the switch and gets none.
    layout.always_sign = true;
    return y_name + " = " + intercept + numconv_put_real(line.slope, layout) + "*" + x_name;
}

void add_titles(const Preparation& prep, Builder2D& graph, const PairMoments& moments) {
    const std::string x_name = var_name_from_letter(prep, prep.slots[0]);
    const std::string y_name = var_name_from_letter(prep, prep.slots[1]);
    TopTitles titles(prep, graph);
    titles.standard_2d();
    titles.add("Frequency Scatterplot");
    // The equation describes the regression line, so it is left out when that line is not drawn.
    if (prep.options.linear_fit && prep.options.display_function)
        titles.add(equation(regression_from_moments(moments), x_name, y_name));
    graph.set_title(title::x_axis, x_name);
    graph.set_title(title::left_y_axis, y_name);
}

} // namespace

void prep_frequency_scatterplot(Preparation& prep, GraphDescription& description) {
    // Counting may abandon the graph, and does so before a description is begun. Past this point
    // there is at least one record, hence at least one class and a plot 0.
    const auto [records, moments] = count_frequencies(prep);
    const std::vector<FrequencyClass> classes = frequency_classes(records, most_classes(prep.options));

    Builder2D& graph = description.begin_2d(prep.request.font_number);
    add_titles(prep, graph, moments);
    add_classes(graph, classes);
    if (prep.options.custom_function.on())
        graph.plot_set_fit(graph.plot(0), fit_options(prep, FitType::Custom));
    if (has_scatter(moments))
        prep_scatter_ellipse(prep, moments, graph);
    // A copy, so that the line and bands can widen the axis without altering the range of the
    // variable.
    ValueRange ys = prep.slots[1].range;
    // The number of classes is also the first free plot slot.
    if (prep.options.linear_fit)
        ys.include(add_regression(prep, graph, static_cast<int>(classes.size()), moments));

    place_value_labels(prep, graph, AxisId::LeftY, prep.slots[1]);
    place_value_labels(prep, graph, AxisId::LowerX, prep.slots[0]);
    scale_axis_for_points(graph, AxisId::LowerX, prep.slots[0].range);
    scale_axis_for_points(graph, AxisId::LeftY, ys);
    // The right axis copies the left one, so this has to follow the scaling of the left.
    graph.scale(AxisId::RightY) = graph.scale(AxisId::LeftY);
}

} // namespace nuv::grafmenu
