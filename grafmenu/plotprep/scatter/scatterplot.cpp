#include "grafmenu/plotprep/scatter/scatterplot.hpp"

#include "grafmenu/plotprep/axes/axes.hpp"
#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/cases/data_values.hpp"
#include "grafmenu/plotprep/categories/cells.hpp"
#include "grafmenu/plotprep/categories/panels.hpp"
#include "grafmenu/plotprep/fits/data_ellipse.hpp"
#include "grafmenu/plotprep/fits/fit_options.hpp"
#include "grafmenu/plotprep/labels/names.hpp"
#include "grafmenu/plotprep/labels/titles.hpp"
#include "grafmenu/plotprep/points/point_rows.hpp"
#include "grafmenu/plotprep/statistics/student_t.hpp"

namespace nuv::grafmenu {
namespace {

/// A fit, with the graph that is named after it and its switch in the multi-function graph.
struct FitChoice {
    FitType type;
    GraphNumber graph;
    Flag OptionValues::*option;
};

constexpr FitChoice fit_choices[] = {
    {FitType::Linear, GraphNumber::LinearFit, &OptionValues::linear_fit},
    {FitType::Logarithmic, GraphNumber::LogarithmicFit, &OptionValues::logarithmic_fit},
    {FitType::Exponential, GraphNumber::ExponentialFit, &OptionValues::exponential_fit},
    {FitType::Spline, GraphNumber::SplineFit, &OptionValues::spline_fit},
    {FitType::Polynomial, GraphNumber::PolynomialFit, &OptionValues::polynomial_fit},
    {FitType::LeastSquares, GraphNumber::LeastSquaresFit, &OptionValues::least_squares_fit},
    {FitType::ExpSmoothing, GraphNumber::NegExpFit, &OptionValues::neg_exp_fit},
};

/// The graph window recognises these legends, trailing blanks and all.
// clang-format off
constexpr EnumArray<FitType, std::string_view, 9> fit_legends{{
    "",
    "Linear    ",
    "Logarithm ",
    "Exponent. ",
    "Spline    ",
    "Polynom.  ",
    "Least Sq. ",
    "Exp.Smooth",
    "Custom F. ",
}};
// clang-format on

constexpr std::array<int, max_plots> fit_line_colours{1, 5, 15, 10, 14, 11, 12, 8, 9, 13};
constexpr int fit_line_types = 6;

/// The curves of a scatterplot.
struct Curves {
    /// Each is fitted to every Y variable, in a plot slot of its own.
    std::vector<FitType> fits;
    /// The user's formula is drawn too.
    bool overlay = false;

    int fit_count() const { return static_cast<int>(fits.size()); }
    int count() const { return fit_count() + (overlay ? 1 : 0); }

    /// The curve of each slot of a Y variable. Without fits, every variable's slot carries the formula.
    std::vector<FitType> of_variable() const {
        return fits.empty() ? std::vector{overlay ? FitType::Custom : FitType::Off} : fits;
    }

    /// The formulas that the graph window is to write: one for each Y variable's fits, or for each fit where there
    /// are more of them, and the user's own.
    int formula_count(int y_count) const {
        return std::max(fits.empty() ? 0 : y_count, fit_count()) + (overlay ? 1 : 0);
    }
};

Curves chosen_curves(const Preparation& prep) {
    Curves curves{.overlay = prep.options.custom_function.on()};
    for (const FitChoice& choice : fit_choices)
        if (prep.graph() == choice.graph || prep.options.*choice.option)
            curves.fits.push_back(choice.type);
    if (const FitType fit = chosen_curve_fit(prep); fit != FitType::Off)
        curves.fits = {fit};
    return curves;
}

/// The graphs that offer "Fitted function" go on with the fit that the user last drew a graph of.
void remember_fit(const Preparation& prep) {
    if (prep.graph() >= GraphNumber::LinearFit && prep.graph() <= GraphNumber::NegExpFit)
        prep.request.options.curve_fit =
            static_cast<CurveFit>(static_cast<int>(CurveFit::Off) + prep.request.subtype());
}

int y_variable_count(const Preparation& prep) {
    return static_cast<int>(prep.plotted().size()) - 1;
}

/// The bytes that a scatterplot takes besides its points.
int fixed_bytes(const Preparation& prep, int slot_count) {
    constexpr int per_slot = sizeof(FitRecord) + 2 * sizeof(PointChunk);
    const int overlay = sizeof(FitRecord) + 2 * Builder2D::list_bytes(0);
    const int categories = prep.group_count * sizeof(PieRecord);
    const int label_tables = prep.options.alpha_categories ? scaled_axes_2d.size() * sizeof(AxisDescTable) : 0;
    return slot_count * per_slot + (prep.options.custom_function.on() ? overlay : 0) + categories + label_tables;
}

/// The most points of all Y variables together. Each fit takes a copy of them, and panels a code for each.
int point_budget(const Preparation& prep, const Curves& curves, int room) {
    constexpr int most_points = 6300;
    constexpr int points_lost_per_plot = 48;
    const int y_count = y_variable_count(prep);
    const int copies = std::max(curves.fit_count(), 1);
    const int lists = prep.group_count > 0 ? 2 : 1;
    const int nominal = (most_points / lists - points_lost_per_plot * std::max(curves.fit_count(), y_count)) / copies;

    const int bits_per_point = copies * lists * sizeof(PointXY) * 8 + (prep.request.mark_selected_cases ? 1 : 0);
    return std::min(nominal, (room - fixed_bytes(prep, copies * y_count)) * 8 / bits_per_point);
}

PointRows prep_scatter_points(Preparation& prep, const Curves& curves, int room) {
    constexpr int most_voronoi_sites = 200;
    if (prep.graph() == GraphNumber::Voronoi)
        return read_points(
            prep, {.dimensions = 2, .most_cases = most_voronoi_sites, .overflow = Overflow::Truncate, .gaps = true});
    const int budget = point_budget(prep, curves, room);
    return read_points(prep, {.dimensions = 2,
                              .most_cases = budget / y_variable_count(prep),
                              .most_mean_points = budget,
                              .overflow = curves.fits.empty() ? Overflow::MeanPoints : Overflow::Sample,
                              .moments = prep.options.ellipse != EllipseChoice::Off});
}

/// A slot without points that draws the user's formula.
void add_overlay(const Preparation& prep, Builder2D& graph, int slot) {
    PlotRecord2D& plot =
        graph.plot_create_series(slot, {.name = "custom", .label = "function", .with_codes = true}).plot;
    graph.plot_set_type(plot, {.level = prep.options.deviation_level.value_or(0)});
    graph.plot_set_fit(plot, fit_options(prep, FitType::Custom));
    // The slot before borrows this one's marker for the cases that are not marked, and those must show.
    const auto marker = prep.request.mark_selected_cases ? std::nullopt : std::optional(MarkerType::None);
    graph.plot_set_marker(plot, {.on = true, .type = marker, .size = 0, .colour = 2});
}

/// Writes the description of a scatterplot whose cases have been read.
class ScatterLayout {
public:
    ScatterLayout(const Preparation& prep, const Curves& curves, const PointRows& points, Builder2D& graph)
        : prep_(prep), curves_(curves), points_(points), graph_(graph), x_(prep.plotted().front()),
          ys_(prep.plotted().subspan(1)), y_count_(y_variable_count(prep)),
          left_count_(y_count_ - right_y_count(prep)) {}

    void lay_out() {
        set_fit_params(prep_, graph_);
        if (points_.labelled)
            graph_.set_case_labels(points_.table.labels());
        add_axes();
        add_titles();
        add_plots();
        prep_scatter_ellipse(prep_, points_.moments, graph_);
        if (points_.marked)
            graph_.alloc_case_bits(points_.table.size(), case_bits(points_.table.marks()));
        if (prep_.graph() == GraphNumber::LayeredScatterplot)
            graph_.set_categorized({.mode = Graph2DMode::Layered});
        lay_out_panels(prep_, graph_, false);
    }

private:
    /// An axis that several variables share takes the value labels of the first.
    void add_axis(AxisId axis, std::span<const Slot> on_axis, ValueRange range) {
        place_value_labels(prep_, graph_, axis, on_axis.front());
        scale_axis_for_points(graph_, axis, range);
    }

    void add_axes() {
        const SideRanges ranges = gopt_merge_var_ranges(prep_, ys_);
        add_axis(AxisId::LeftY, ys_.first(left_count_), ranges.left);
        add_axis(AxisId::LowerX, std::span(&x_, 1), x_.range);
        if (left_count_ < y_count_) {
            graph_.axis(AxisId::RightY).values_mode = ValuesMode::Numeric;
            add_axis(AxisId::RightY, ys_.subspan(left_count_), ranges.right);
        } else {
            graph_.scale(AxisId::RightY) = graph_.scale(AxisId::LeftY);
        }
    }

    void add_titles() {
        TopTitles titles(prep_, graph_);
        titles.standard_2d();
        titles.fit_marker_2d(curves_.formula_count(y_count_),
                             curves_.count() == 1 ? curves_.of_variable().front() : FitType::Off);

        const AxisTitleItems items = axis_title_items(prep_);
        graph_.set_title(items.x, var_name_from_letter(prep_, x_));
        if (y_count_ == 1)
            graph_.set_title(items.y, var_name_from_letter(prep_, ys_.front()));
    }

    void add_plots() {
        int slot = 0;
        for (int y = 0; y < y_count_; ++y)
            for (const FitType fit : curves_.of_variable())
                add_plot(slot++, y, fit);
        if (curves_.overlay && !curves_.fits.empty() && slot < max_plots)
            add_overlay(prep_, graph_, slot);
    }

    /// A case keeps its place in a series that it has no value for, so that labels and marks hold for all series.
    std::vector<PointXY> points_of(int y) const {
        std::vector<PointXY> points;
        for (int row = 0; row < points_.table.size(); ++row) {
            const std::span<const float> values = points_.table.row(row).subspan(prep_.group_count);
            if (!points_.merged || !is_missing_value(values[1 + y]))
                points.push_back({values[0], values[1 + y]});
        }
        return points;
    }

    void add_plot(int slot, int y, FitType fit) {
        const std::vector<PointXY> points = points_of(y);
        const int count = static_cast<int>(points.size());
        const YSide side = y < left_count_ ? YSide::Left : YSide::Right;
        const std::string name = legend(ys_[y], side, fit);
        const Series series = graph_.plot_create_series(slot, {.name = name,
                                                               .label = points_.marked ? "points" : "",
                                                               .side = side,
                                                               .point_count = count,
                                                               .with_codes = prep_.group_count > 0});
        std::ranges::copy(points, series.points.begin());
        write_point_codes(series.codes, prep_.groups(), points_.cell_sizes, PointFills::All);

        graph_.plot_set_type(series.plot, {.type = plot_type(),
                                           .level = prep_.options.deviation_level.value_or(0),
                                           .figures = points_.labelled ? FiguresMode::Labels : FiguresMode::None});
        const bool repeats_points = curves_.fit_count() > 1 && slot > 0;
        if (repeats_points || !prep_.options.data_points)
            graph_.plot_set_marker(series.plot, {.on = true, .type = MarkerType::None, .size = 0});

        graph_.plot_set_fit(series.plot, fit_options(prep_, fit));
        if (const auto level = prep_.options.confidence_level.value())
            series.plot.band_factor = to_stored(t_for_confidence(*level, std::min(count, normal_degrees_of_freedom)));
        if (curves_.fit_count() > 1 || y_count_ > 1)
            graph_.plot_set_fit_line(series.plot, fit_line(slot));
    }

    std::string legend(const Slot& y, YSide side, FitType fit) const {
        if (points_.marked)
            return "selected";
        if (y_count_ > 1)
            return var_name_with_side(prep_, y, side);
        return std::string(curves_.count() > 1 ? fit_legends[fit] : "");
    }

    PlotType2D plot_type() const {
        if (prep_.graph() == GraphNumber::Voronoi)
            return PlotType2D::Voronoi;
        return prep_.options.deviation_level.is_set() ? PlotType2D::BarDev : PlotType2D::Scatter;
    }

    /// Where the line types run out, the first lines to share theirs are drawn wider.
    LineOptions fit_line(int slot) const {
        LineOptions line{.type = static_cast<LineType>(slot % fit_line_types), .colour = fit_line_colours[slot]};
        if (y_count_ > fit_line_types)
            line.width = slot < y_count_ - fit_line_types ? 2 : 0;
        return line;
    }

    const Preparation& prep_;
    const Curves& curves_;
    const PointRows& points_;
    Builder2D& graph_;
    const Slot& x_;
    const std::span<const Slot> ys_;
    const int y_count_;
    const int left_count_;
};

} // namespace

void prep_scatter_fit(Preparation& prep, GraphDescription& description) {
    const Curves curves = chosen_curves(prep);
    remember_fit(prep);
    const PointRows points = prep_scatter_points(prep, curves, description.room_2d());
    ScatterLayout(prep, curves, points, description.begin_2d(prep.request.font_number)).lay_out();
}

void prep_function_plot(Preparation& prep, GraphDescription& description) {
    Builder2D& graph = description.begin_2d(prep.request.font_number);
    set_fit_params(prep, graph);
    graph.scale(AxisId::LowerX) = scale_between(prep.options.min_x, prep.options.max_x);
    graph.scale(AxisId::LeftY) = graph.scale(AxisId::RightY) = scale_between(prep.options.min_y, prep.options.max_y);

    TopTitles titles(prep, graph);
    titles.standard_2d();
    titles.fit_marker_2d(1, FitType::Custom);
    graph.set_title(title::x_axis, "X");
    graph.set_title(title::left_y_axis, "Y");
    add_overlay(prep, graph, 0);
}

} // namespace nuv::grafmenu
