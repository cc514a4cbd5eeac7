/*
 * Lays out the 3D and two-view graphs. The graph and its options first decide a presentation, a
 * plot type with a source for its surface, and that decides how the cases are thinned when there
 * are too many. Once the points are read and the ranges known, the layout writes labels, titles,
 * axes and plots into the builder, taking the rows view by view and giving each Z variable a plot
 * of its own. A function plot goes straight from the options to scales and titles, as it has no
 * points.
 */
#include "grafmenu/plotprep/space/space_plot.hpp"

#include "grafmenu/plotprep/axes/axes.hpp"
#include "grafmenu/plotprep/labels/names.hpp"
#include "grafmenu/plotprep/labels/titles.hpp"
#include "grafmenu/plotprep/points/point_rows.hpp"

namespace nuv::grafmenu {
namespace {

using G = GraphNumber;

constexpr std::string_view truncated_trace_title = "Truncated Trace Plot";
constexpr int most_sampled_points = 32000;

/// How a graph shows its data, and where its surface comes from.
struct Presentation {
    PlotType3D type;
    SurfaceMethod method = SurfaceMethod::RawData;

    // Also false for the user's formula, whose cases may therefore be merged into mean points;
    // only a fit asks for a sample.
    bool fitted() const { return method != SurfaceMethod::RawData && method != SurfaceMethod::UserFunction; }
};

bool has_two_views(const Preparation& prep) {
    return prep.request.type() == GraphType::Graphs4D;
}

/// The 3D fits are listed in the order of their methods, and so are the choices of "Fitted function".
SurfaceMethod chosen_method(const Preparation& prep) {
    if (prep.request.type() == GraphType::Fitting3D)
        return static_cast<SurfaceMethod>(prep.request.subtype());
    // A chosen fit wins over the user's formula, which sets the method only when no fit in this
    // range is chosen.
    const SurfaceFit fit = prep.options.surface_fit;
    if (fit >= SurfaceFit::Linear && fit <= SurfaceFit::Spline)
        return static_cast<SurfaceMethod>(static_cast<int>(fit) - static_cast<int>(SurfaceFit::Off));
    return prep.options.custom_function.on() ? SurfaceMethod::UserFunction : SurfaceMethod::RawData;
}

Presentation chosen_presentation(const Preparation& prep) {
    const SurfaceMethod method = chosen_method(prep);
    // These graphs have a type of their own, and of them only the contour plot heeds a chosen fit;
    // the others stay with raw data even if one is set.
    switch (prep.graph()) {
    case G::SpacePlot:
    case G::MultipleSpacePlot: return {PlotType3D::Space};
    case G::SpectralPlot: return {PlotType3D::Spectral};
    case G::TracePlot:
    case G::MultipleTracePlot: return {PlotType3D::Trace};
    case G::ContourPlot: return {PlotType3D::Contour, method};
    default: break;
    }
    // A deviation level comes before any surface, so the method is dropped and the cases are not
    // sampled for a fit.
    if (prep.options.deviation_level.is_set())
        return {PlotType3D::Deviation};
    if (method == SurfaceMethod::RawData)
        return {PlotType3D::Scatter};
    // Two views show surfaces for any type but Scatter.
    return {has_two_views(prep) ? PlotType3D::Space : PlotType3D::Surface, method};
}

PointRows prep_3d_points(Preparation& prep, Presentation presentation) {
    // How many numbers a graph holds. Mean points get more, since they need no room for labels.
    constexpr int most_case_values = 5000;
    constexpr int most_mean_values = 8000;
    const bool trace = presentation.type == PlotType3D::Trace;
    const Overflow unless_trace = presentation.fitted() ? Overflow::Sample : Overflow::MeanPoints;
    // With one category and three variables there are 4 slots: room for 5000 / 4 - 1 = 1249 cases,
    // or for 8000 / 3 = 2666 mean points, since those are divided by the plotted variables alone.
    return read_points(prep, {.dimensions = 3,
                              .most_cases = most_case_values / static_cast<int>(prep.slots.size()) - 1,
                              .most_mean_points = most_mean_values / static_cast<int>(prep.plotted().size()),
                              .overflow = trace ? Overflow::Truncate : unless_trace,
                              .gaps = trace});
}

/// `floor` is the level that spikes stand on unless the user gives one.
Graph3DOptions graph_options(const Preparation& prep, Presentation presentation, float floor) {
    const OptionValues& options = prep.options;
    std::optional<int> sample_size;
    // Asking for 0 points gives 1 and asking for 50000 gives 32000; without a request the size
    // stays unset.
    if (const auto points = options.optimize_points.value())
        sample_size = std::clamp(*points, 1, most_sampled_points);
    return {.font_index = prep.request.font_number,
            .type = presentation.type,
            .method = presentation.method,
            .second_surface = has_two_views(prep),
            .sample_size = sample_size,
            .smoothing = options.stiffness.value_or(default_smoothing),
            .spikes = options.data_points,
            .contour = options.contour_projection || presentation.type == PlotType3D::Contour,
            .contour_style =
                options.contour_style == ContourChoice::Colours ? ContourStyle::Colours : ContourStyle::Lines,
            .legend = options.legend,
            .deviation_level = options.deviation_level.value_or(floor),
            .function = options.custom_function.on() ? options.custom_function.text() : ""};
}

/// Names the category of the left view, and from the middle of the line that of the right one.
std::string two_views_title(const Preparation& prep) {
    constexpr std::size_t half_line = 40;
    const std::vector<std::string> texts = category_texts(prep, prep.groups().front());
    std::string line = texts.front();
    if (texts.size() > 1) {
        // This pads or cuts: a text of 3 characters gets 37 blanks and one of 45 loses 5, so that
        // the second name starts at the same place.
        line.resize(half_line, ' ');
        line += texts[1];
    }
    return line;
}

/// Writes the description of a 3D graph whose cases have been read.
class SpaceLayout {
public:
    SpaceLayout(const Preparation& prep, const PointRows& points, Builder3D& graph)
        : prep_(prep), points_(points), graph_(graph), zs_(prep.plotted().subspan(2)),
          views_(has_two_views(prep) ? 2 : 1) {}

    void lay_out() {
        add_point_labels();
        add_titles();
        add_axes();
        add_plots();
        if (points_.marked)
            graph_.alloc_point_bits(case_bits(points_.table.marks()));
    }

private:
    void add_point_labels() {
        const std::span<const std::string> labels = points_.table.labels();
        if (points_.labelled)
            graph_.alloc_labels(labels.first(std::min<std::size_t>(labels.size(), max_case_labels)));
    }

    /// Formulas give way to the line that tells the two views apart.
    void add_titles() {
        TopTitles titles(prep_, graph_);
        // Only a trace loses the cases at the end, so only there does the overflow get a line of
        // its own, ahead of the standard titles.
        if (points_.overflowed && graph_.graph().type == PlotType3D::Trace)
            titles.add(truncated_trace_title);
        titles.standard_3d();
        titles.fit_marker_3d(views_);
        if (prep_.group_count > 0)
            titles.add(two_views_title(prep_));
    }

    void add_axes() {
        // A slot made up for the axis: one scale has to hold every Z variable, while the value
        // labels can follow only the first.
        Slot z{.variable = zs_.front().variable, .range = merged_range(zs_)};
        // Spikes stand on this level, so the axis must reach it: values from 10 to 20 and a level
        // of 0 give a range of 0 to 20.
        z.range.include(prep_.options.deviation_level.value_or(missing_value));
        add_axis(Axis3D::X, prep_.plotted()[0]);
        add_axis(Axis3D::Y, prep_.plotted()[1]);
        add_axis(Axis3D::Z, z);

        graph_.set_title(title::x_axis, var_name_from_letter(prep_, prep_.plotted()[0]));
        graph_.set_title(title::left_y_axis, var_name_from_letter(prep_, prep_.plotted()[1]));
        if (zs_.size() == 1)
            graph_.set_title(title::right_y_axis, var_name_from_letter(prep_, z));
    }

    void add_axis(Axis3D axis, const Slot& slot) {
        AxisSpan span = scale_with_margin(slot.range);
        if (place_value_labels(prep_, graph_, axis, slot))
            span.step = 1;
        graph_.scale(axis) = linear_scale(span);
    }

    void add_plots() {
        const int z_count = static_cast<int>(zs_.size());
        int first_row = 0;
        for (int view = 0; view < std::min<int>(views_, points_.cell_sizes.size()); ++view) {
            // Rows lie in the table view after view: sizes of 30 and 50 make the second view start
            // at row 30. An empty view creates no plot but keeps its slots, so with 2 Z variables
            // the second view always starts at slot 2.
            const int count = points_.cell_sizes[view];
            for (int z = 0; z < z_count && count > 0; ++z)
                fill(create_plot(view * z_count, z, count), first_row, z);
            first_row += count;
        }
    }

    Series3D create_plot(int first_slot, int z, int count) {
        const std::string name = points_.marked   ? "selected"
                                 : zs_.size() > 1 ? var_name_from_letter(prep_, zs_[z])
                                                  : "Z";
        // The view's first Z plot must be created before the others, which refer to it for X and
        // Y.
        return graph_.plot_create(first_slot + z, {.name = name,
                                                   .label = points_.marked ? "points" : "",
                                                   .value_count = count,
                                                   .shares_xy_with = z > 0 ? std::optional(first_slot) : std::nullopt});
    }

    void fill(const Series3D& series, int first_row, int z) const {
        for (int point = 0; point < std::ssize(series.z); ++point) {
            // The row starts with the categories, which are skipped here so that X, Y and the Z
            // variables count from 0.
            const std::span<const float> values = points_.table.row(first_row + point).subspan(prep_.group_count);
            series.x[point] = values[0];
            series.y[point] = values[1];
            series.z[point] = values[2 + z];
        }
    }

    const Preparation& prep_;
    const PointRows& points_;
    Builder3D& graph_;
    const std::span<const Slot> zs_;
    const int views_;
};

} // namespace

void prep_3d_plots(Preparation& prep, GraphDescription& description) {
    const Presentation presentation = chosen_presentation(prep);
    const PointRows points = prep_3d_points(prep, presentation);
    // This has to follow the reading, which leaves the ranges in the slots.
    const float lowest_z = merged_range(prep.plotted().subspan(2)).min;
    SpaceLayout(prep, points, description.begin_3d(graph_options(prep, presentation, lowest_z))).lay_out();
}

void prep_function_plot_3d(Preparation& prep, GraphDescription& description) {
    const OptionValues& options = prep.options;
    // Without cases there is no lowest value, so the floor is the lowest Z that the user set, or
    // 0.
    Builder3D& graph = description.begin_3d(graph_options(prep, chosen_presentation(prep), options.min_z.value_or(0)));
    graph.scale(Axis3D::X) = scale_between(options.min_x, options.max_x);
    graph.scale(Axis3D::Y) = scale_between(options.min_y, options.max_y);
    graph.scale(Axis3D::Z) = scale_between(options.min_z, options.max_z);

    TopTitles titles(prep, graph);
    titles.standard_3d();
    titles.fit_marker_3d(1);
    graph.set_title(title::x_axis, "X");
    graph.set_title(title::left_y_axis, "Y");
    graph.set_title(title::right_y_axis, "Z");
}

} // namespace nuv::grafmenu
