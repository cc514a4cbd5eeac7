#include "common/text/numbers.hpp"
#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/histogram/bins.hpp"
#include "grafmenu/plotprep/histogram/category_graph.hpp"
#include "grafmenu/plotprep/histogram/histograms.hpp"
#include "grafmenu/plotprep/histogram/outliers.hpp"
#include "grafmenu/plotprep/labels/names.hpp"

#include <bit>

namespace nuv::grafmenu {
namespace {

constexpr int outline_colour = 1;
constexpr std::string_view mean_legend = " Mean    ";

/// What the user's coefficient multiplies to give half the length of an interval.
enum class Spread { Deviation, Error, Constant };

double spread_of(const Moments& box, Spread spread) {
    switch (spread) {
    case Spread::Deviation: return box.standard_deviation();
    case Spread::Error: return std::sqrt(box.variance() / box.weight());
    case Spread::Constant: break;
    }
    return 1;
}

/// The legend of the upper ends of an interval. A constant interval is named like one of deviations.
std::string prep_whisker_legend(Spread spread, float coefficient) {
    const std::string plus_minus = "\xF1";
    const bool errors = spread == Spread::Error;
    if (coefficient == 1)
        return plus_minus + (errors ? "Std.Err." : "Std.Dev.");
    const std::string number =
        numconv_put_real(coefficient, {.width = 5, .decimals = 3, .bare_integers = true, .unpadded = true});
    if (spread == Spread::Constant)
        return plus_minus + number;
    return plus_minus + number + (errors ? "*SE" : "*SD");
}

/// The widths of boxes and caps, in categories.
constexpr double outer_width = 0.7, inner_width = 0.8, column_width = 0.8, interval_width = 0.35, lower_width = 0.4;

/// The inner boxes are hatched with wide diagonals, the fill pattern "\ \ \ \".
constexpr std::uint8_t wide_hatching = 3;

/// The means' markers are switched on with a 2, which every reader takes as on.
constexpr Flag means_marked = std::bit_cast<Flag>(u8{2});

/// Writes the description of a box plot whose moments are known. Each interval takes two slots: a range plot of the
/// upper ends that names as its partner the slot of the lower ends. Those are not drawn themselves, but keep a width
/// and a style of their own, and like the means they name the partner of the interval before them.
class BoxLayout {
public:
    BoxLayout(const Preparation& prep, std::span<const Moments> boxes, GraphDescription& description)
        : prep_(prep), boxes_(boxes), graph_(prep, description), style_(prep.options.box_style),
          coefficient_(prep.options.interval_value.value_or(1)) {}

    void lay_out() {
        if (style_ > BoxStyle::Lines)
            add_columns();
        else
            add_boxes();
        if (prep_.options.outliers_level.is_set())
            values_.include(prep_mark_outliers(prep_, boxes_, graph_));
        add_axes();
    }

private:
    /// The standard deviation round the standard error round the mean.
    void add_boxes() {
        const bool whiskers = style_ == BoxStyle::Lines;
        constexpr int deviation_end = 4, error_end = 3;
        PlotRecord2D& outer = add_heights(0, upper_legend(Spread::Deviation), Spread::Deviation, coefficient_);
        graph_.builder.plot_set_type(outer, {.type = graph_.range_type(),
                                             .area = !whiskers,
                                             .bar_style = whiskers ? BarStyle::Line : BarStyle::Box,
                                             .width = width_of(outer_width),
                                             .partner = deviation_end});
        style_first_plot(outer, whiskers);

        PlotRecord2D& inner = add_heights(1, upper_legend(Spread::Error), Spread::Error, coefficient_);
        const PlotTypeOptions inner_box{.type = graph_.range_type(),
                                        .area = !whiskers,
                                        .bar_style = BarStyle::Box,
                                        .width = width_of(inner_width),
                                        .partner = error_end};
        graph_.builder.plot_set_type(inner, inner_box);
        // The inner box is filled with either style; its lower ends keep an area only with boxes.
        graph_.builder.plot_set_fill(
            inner, {.area = true, .pattern = whiskers ? hollow_pattern : wide_hatching, .colour = outline_colour});

        PlotRecord2D& means = add_heights(2, mean_legend, Spread::Constant, 0);
        graph_.builder.plot_set_type(means, {.type = PlotType2D::Scatter, .partner = error_end});
        graph_.builder.plot_set_marker(
            means, {.on = means_marked, .type = MarkerType::FilledSquare, .size = 5, .colour = outline_colour});

        graph_.builder.plot_set_type(add_heights(error_end, "", Spread::Error, -coefficient_), not_drawn(inner_box));
        graph_.builder.plot_set_type(add_heights(deviation_end, "", Spread::Deviation, -coefficient_),
                                     {.type = PlotType2D::None, .width = width_of(lower_width), .partner = error_end});
    }

    /// A column up to the mean, with one interval round its top.
    void add_columns() {
        const bool whiskers = prep_.graph() == GraphNumber::BoxWhisker;
        constexpr int lower_end = 2;
        const Spread spread = style_ == BoxStyle::ColumnsSd   ? Spread::Deviation
                              : style_ == BoxStyle::ColumnsSe ? Spread::Error
                                                              : Spread::Constant;
        PlotRecord2D& interval = add_heights(1, upper_legend(spread), spread, coefficient_);
        graph_.builder.plot_set_type(interval, {.type = graph_.range_type(),
                                                .bar_style = whiskers ? BarStyle::Line : BarStyle::Box,
                                                .width = width_of(interval_width),
                                                .partner = lower_end});
        graph_.builder.plot_set_line(interval, {.type = LineType::Solid, .colour = outline_colour});

        const PlotTypeOptions column{.type = graph_.bar_type(),
                                     .area = !whiskers,
                                     .bar_style = BarStyle::Box,
                                     .width = width_of(column_width),
                                     .partner = lower_end};
        PlotRecord2D& means = add_heights(0, mean_legend, Spread::Constant, 0);
        graph_.builder.plot_set_type(means, column);
        style_first_plot(means, whiskers);

        PlotTypeOptions lower = not_drawn(column);
        lower.width = width_of(lower_width);
        graph_.builder.plot_set_type(add_heights(lower_end, "", spread, -coefficient_), lower);
    }

    void style_first_plot(PlotRecord2D& plot, bool whiskers) {
        if (whiskers)
            graph_.builder.plot_set_line(plot, {.colour = outline_colour});
        else
            graph_.builder.plot_set_fill(plot, {.area = true, .pattern = hollow_pattern, .colour = outline_colour});
    }

    static PlotTypeOptions not_drawn(PlotTypeOptions options) {
        options.type = PlotType2D::None;
        return options;
    }

    std::string upper_legend(Spread spread) const { return prep_whisker_legend(spread, coefficient_); }

    /// A series that lies a multiple of a spread above each mean.
    PlotRecord2D& add_heights(int slot, std::string_view legend, Spread spread, double multiple) {
        std::vector<double> heights;
        for (const Moments& box : boxes_)
            heights.push_back(box.weight() > 0 ? box.mean() + multiple * spread_of(box, spread) : missing_value);
        values_.include(range_of(heights));
        return graph_.add_series(slot, {.name = legend}, heights).plot;
    }

    float width_of(double categories) const { return to_stored(categories * graph_.categories.step()); }

    /// The ends of the boxes, a twentieth of their spread further out, on a round scale.
    ScaleRecord value_scale() const { return linear_scale(scale_with_margin(values_)); }

    void add_axes() {
        const Slot& by = prep_.plotted().front();
        const ScaleRecord heights = value_scale();
        graph_.name_heights(var_name_from_letter(prep_, prep_.slots.back()));
        if (has_box_categories(prep_)) {
            graph_.name_categories(var_name_from_letter(prep_, by));
            graph_.set_axes(category_axis(prep_, by, Spacing::ByValue), heights);
        } else {
            graph_.set_axes({.scale = linear_scale({.start = -1, .end = 1, .step = 1})}, heights);
            graph_.builder.axis(graph_.category_axis_id()).values_mode = ValuesMode::Off;
        }
    }

    const Preparation& prep_;
    const std::span<const Moments> boxes_;
    CategoryGraph graph_;
    const BoxStyle style_;
    const float coefficient_;
    ValueRange values_;
};

} // namespace

void prep_box_plot(Preparation& prep, GraphDescription& description) {
    const std::vector<Moments> boxes = prep_box_moments(prep);
    BoxLayout(prep, boxes, description).lay_out();
}

} // namespace nuv::grafmenu
