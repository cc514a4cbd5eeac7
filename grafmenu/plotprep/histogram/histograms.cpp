/*
 * Turns category counts into bar graphs, with an optional normal curve. Counting comes first, and
 * the finished tables are moved into a layout object that adds the bars and then the curve, with
 * the axes last. Bars and curve leave their extent in shared ranges as they are added, and the
 * axes are scaled from those. The multi-pattern bar graph needs none of this state and is written
 * straight through a CategoryGraph.
 */
#include "grafmenu/plotprep/histogram/histograms.hpp"

#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/cases/case_pass.hpp"
#include "grafmenu/plotprep/fits/computed_line.hpp"
#include "grafmenu/plotprep/histogram/bins.hpp"
#include "grafmenu/plotprep/histogram/category_graph.hpp"
#include "grafmenu/plotprep/labels/names.hpp"
#include "grafmenu/plotprep/statistics/student_t.hpp"

#include <numbers>
#include <numeric>

namespace nuv::grafmenu {
namespace {

// The fill of graphs with one bar to a category; several variables take their own index as pattern
// instead.
constexpr int single_bar_pattern = 3;

/// How the bars of some variables share a category: side by side, a unit apart and a unit from its ends.
class BarPlaces {
public:
    // The width is split into units: a bar takes pitch - 1 of them and the gap after it one, with
    // one more before the first bar. Three variables give 3 * 3 + 1 = 10 units, with bars 2 wide
    // and middles 3 apart. A single variable gives 8 units and a bar of 6, three quarters of the
    // category.
    BarPlaces(double category_width, int variables)
        : variables_(variables), pitch_(variables == 1 ? 7 : 3), unit_(category_width / (variables * pitch_ + 1)) {}

    float width() const { return to_stored((pitch_ - 1) * unit_); }
    /// From the middle of the category to that of a variable's bar.
    double shift(int variable) const { return (variable - (variables_ - 1) / 2.0) * pitch_ * unit_; }

private:
    // The pitch is the distance between the middles of neighbouring bars, in units. It must stay
    // declared before `unit_`, whose initializer reads it.
    int variables_, pitch_;
    double unit_;
};

/// The counts that a normal distribution with a variable's moments leads one to expect.
class NormalModel {
public:
    static constexpr int curve_points = 200;

    // Both counts divide by the deviation, so lay_out uses the model only when that exceeds its
    // least deviation.
    NormalModel(const Moments& moments, double category_width)
        : total_(moments.weight()), mean_(moments.mean()), deviation_(moments.standard_deviation()),
          category_width_(category_width) {}

    /// The curve runs through the middles of `curve_points` equal parts of three deviations on either side.
    double first_x() const { return mean_ - 3 * deviation_ + curve_step() / 2; }
    // With mean 0 and deviation 1 a part is 0.03 wide, and the curve runs from -2.985 to 2.985:
    // 199 steps between 200 points.
    double last_x() const { return mean_ + 3 * deviation_ - curve_step() / 2; }

    // The normal density times the category width approximates the share of one category, and the
    // total weight makes it a count. A weight of 100, a width of 0.5 and a deviation of 1 give
    // about 19.9 at the mean.
    double count_at(double x) const {
        const double z = (x - mean_) / deviation_;
        return total_ * category_width_ * std::exp(-z * z / 2) / (std::sqrt(2 * std::numbers::pi) * deviation_);
    }

    double count_up_to(double x) const {
        const double z = (x + curve_step() - mean_) / deviation_;
        const double tail = prob_t_upper(z, normal_degrees_of_freedom);
        // The tail is the share above for a positive z and the share below otherwise. It is a
        // share of the whole weight, so the category width plays no part.
        return total_ * (z > 0 ? 1 - tail : tail);
    }

private:
    double curve_step() const { return 6 * deviation_ / curve_points; }

    double total_, mean_, deviation_, category_width_;
};

// Also decides whether the counting pass gathers moments, so a new graph that draws the curve must
// be admitted here.
bool wants_normal_curve(const Preparation& prep) {
    return prep.options.fitted_function == HistogramFit::Normal || prep.graph() == GraphNumber::HangingBars ||
           prep.graph() == GraphNumber::NormalObservedHistogram;
}

/// Writes the description of histograms that have been counted.
class HistogramLayout {
public:
    // The initializers build on each other in the order of the fields: the variables are counted
    // in the member `histograms_`, as the parameter has been moved from by then, and the places
    // need both the graph and that count.
    HistogramLayout(const Preparation& prep, std::vector<HistogramTable> histograms, GraphDescription& description)
        : prep_(prep), histograms_(std::move(histograms)), graph_(prep, description),
          variables_(static_cast<int>(histograms_.size())), left_count_(variables_ - right_y_count(prep)),
          places_(graph_.categories.step(), variables_) {}

    void lay_out() {
        constexpr double least_deviation = 1e-7;
        // The running sums must replace the counts before the bars and their range are taken from
        // them.
        if (cumulative())
            accumulate();
        graph_.name_heights(count_title);
        // With several variables no single name fits the axis, and add_bars names each series
        // instead.
        if (variables_ == 1)
            graph_.name_categories(var_name_from_letter(prep_, prep_.plotted().front()));

        const Moments& moments = histograms_.front().moments;
        const NormalModel normal(moments, graph_.categories.step());
        // With hardly any spread there is no usable curve to hang from, so hanging bars fall back
        // to ordinary ones and the curve is left out.
        const bool has_curve = moments.standard_deviation() > least_deviation;
        if (has_curve && prep_.graph() == GraphNumber::HangingBars)
            add_hanging_bars(normal);
        else
            for (int variable = 0; variable < variables_; ++variable)
                add_bars(variable);
        // Follows the bars because add_hanging_bars assigns the left range outright, which would
        // discard the curve's maximum.
        if (has_curve)
            add_normal_curve(normal);
        add_axes();
    }

private:
    bool cumulative() const { return prep_.graph() == GraphNumber::CumulativeHistogram; }

    void accumulate() {
        std::vector<double>& counts = histograms_.front().counts;
        // Counts of 2, 3, 0 and 4 become 2, 5, 5 and 9.
        std::partial_sum(counts.begin(), counts.end(), counts.begin());
        graph_.titles.add("Cummulative Histogram");
    }

    void add_bars(int variable) {
        const std::vector<double>& counts = histograms_[variable].counts;
        // The variables of the right axis come last: with three variables and one on the right,
        // indexes 0 and 1 go left and 2 goes right.
        const YSide side = variable < left_count_ ? YSide::Left : YSide::Right;
        const std::string name = variables_ > 1 ? var_name_with_side(prep_, prep_.plotted()[variable], side) : "";
        PlotRecord2D& plot =
            graph_.add_series(variable, {.name = name, .side = side}, counts, places_.shift(variable)).plot;
        (side == YSide::Left ? heights_.left : heights_.right).include(range_of(counts));

        const std::optional<float> level = prep_.options.deviation_level.value();
        // A deviation level changes the type only of upright bars; lying ones keep their plain
        // type.
        graph_.builder.plot_set_type(plot,
                                     {.type = level && !graph_.horizontal ? PlotType2D::BarDev : graph_.bar_type(),
                                      .bar_style = BarStyle::Box,
                                      .level = level.value_or(0),
                                      .width = places_.width()});
        graph_.builder.plot_set_fill(plot, {.pattern = variables_ == 1 ? single_bar_pattern : variable});
        if (prep_.options.fitted_function == HistogramFit::Spline) {
            graph_.builder.plot_set_fit(plot, {.type = FitType::Spline, .mark_points = true});
        }
    }

    /// Each bar hangs from the expected count, so that its lower end shows by how much the observed one differs.
    /// Only the categories with cases reach the count axis, which keeps 0 when the bars lie.
    void add_hanging_bars(const NormalModel& normal) {
        // Slot 0 holds the upper ends and slot 1 the curve, so the lower ends take the next one.
        constexpr int lower_ends_slot = 2;
        std::vector<double> tops;
        std::vector<double> ends;
        ValueRange reach = graph_.horizontal ? ValueRange{0, 0} : ValueRange{};
        for (const double count : histograms_.front().counts) {
            // The size before the push is the index of the category being added.
            tops.push_back(normal.count_at(graph_.categories.centre(static_cast<int>(tops.size()))));
            // An expected 12 with 15 observed ends at -3, and with 9 observed at 3. An empty
            // category has no lower end, and its expected count stays out of the range.
            ends.push_back(count > 0 ? tops.back() - count : missing_value);
            if (count > 0)
                reach.include(ValueRange{to_stored(ends.back()), to_stored(tops.back())});
        }
        PlotRecord2D& plot = graph_.add_series(0, {}, tops).plot;
        graph_.builder.plot_set_type(plot, {.type = graph_.range_type(),
                                            .bar_style = BarStyle::Box,
                                            .width = places_.width(),
                                            .partner = lower_ends_slot});
        graph_.builder.plot_set_fill(plot, {.pattern = single_bar_pattern});
        graph_.add_series(lower_ends_slot, {}, ends);
        // Only the lower end gets a margin here, as left_scale adds room at the top.
        heights_.left = {range_widen(reach, point_margin).min, reach.max};
        hanging_ = true;
    }

    void add_normal_curve(const NormalModel& normal) {
        // Kept for add_axes, which passes it to the category axis along with the categories.
        curve_reach_ = {to_stored(normal.first_x()), to_stored(normal.last_x())};
        const ComputedLine line{.first_x = normal.first_x(),
                                .last_x = normal.last_x(),
                                .point_count = NormalModel::curve_points,
                                .horizontal = graph_.horizontal};
        // The stop check runs at each point, so a long curve can be abandoned midway.
        const ValueRange curve = add_computed_line(graph_.builder, 1, line, [&](double x) {
            abandon_if_stopped(prep_);
            return cumulative() ? normal.count_up_to(x) : normal.count_at(x);
        });
        // Only the top is raised; the curve's lowest value does not affect the axis.
        heights_.left.max = std::max(heights_.left.max, curve.max);
    }

    /// Counts start at 0. Hanging bars need not reach it, and may reach below it.
    ScaleRecord left_scale() const {
        const ValueRange heights = heights_.left;
        if (!hanging_)
            return count_scale(heights.max);
        // The top gets a tenth more room, so 20 becomes 22 before the limits are chosen. Steps
        // below 1 are raised to 1, since they would mark fractions of a case.
        AxisSpan span = axis_nice_scale({heights.min, to_stored(1.1 * heights.max)});
        span.step = std::max(span.step, 1.0f);
        return linear_scale(span);
    }

    void add_axes() {
        // Must precede the right scale below, because set_axes overwrites the right axis with a
        // copy of the left.
        graph_.set_axes(category_axis(prep_, prep_.plotted().front(), Spacing::ByValue, curve_reach_), left_scale());
        if (left_count_ < variables_) {
            graph_.builder.scale(AxisId::RightY) = count_scale(heights_.right.max);
            graph_.builder.axis(AxisId::RightY).values_mode = ValuesMode::Numeric;
        }
    }

    const Preparation& prep_;
    std::vector<HistogramTable> histograms_;
    CategoryGraph graph_;
    // `left_count_` is also the index of the first variable on the right axis.
    const int variables_, left_count_;
    const BarPlaces places_;
    // The extent of what has been drawn on each side; complete only once bars and curve are in.
    SideRanges heights_;
    bool hanging_ = false;
    // Keeps its default value when no curve is drawn.
    ValueRange curve_reach_;
};

} // namespace

void prep_histograms(Preparation& prep, GraphDescription& description) {
    std::vector<HistogramTable> histograms = prep_histogram_bins(prep, {.moments = wants_normal_curve(prep)});
    HistogramLayout(prep, std::move(histograms), description).lay_out();
}

void prep_multi_pattern_bar(Preparation& prep, GraphDescription& description) {
    // Counted before the graph is begun, since CategoryGraph needs the categories fixed.
    const std::vector<double> counts = prep_histogram_bins(prep).front().counts;
    CategoryGraph graph(prep, description);
    const Slot& slot = prep.plotted().front();
    graph.name_heights(count_title);
    graph.name_categories(var_name_from_letter(prep, slot));

    // The codes are asked for outright because add_series would otherwise write them only for a
    // graph with groups, and they carry the fill of each bar.
    PlotRecord2D& plot = graph.add_series(0, {.with_codes = true}, counts).plot;
    graph.builder.plot_set_type(plot, {.type = PlotType2D::MpattBar,
                                       .bar_style = BarStyle::Box,
                                       .width = BarPlaces(graph.categories.step(), 1).width()});
    graph.builder.plot_set_fill(plot, {.pattern = single_bar_pattern});
    graph.set_axes(category_axis(prep, slot, Spacing::Even), count_scale(range_of(counts).max));
}

} // namespace nuv::grafmenu
