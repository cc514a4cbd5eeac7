#include "grafmenu/plotprep/lines/line_plot_3d.hpp"

#include "grafmenu/plotprep/axes/axes.hpp"
#include "grafmenu/plotprep/labels/names.hpp"
#include "grafmenu/plotprep/lines/line_axes.hpp"

namespace nuv::grafmenu {
namespace {

constexpr int most_rows = 72;

/// The grid's nodes are spread over the whole axis, so it must end at the first and at the last row.
void add_case_axis(const Preparation& prep, const LineRows& rows, Builder3D& graph) {
    ValueRange places{rows.places.front(), rows.places.back()};
    if (places.width() == 0)
        places = range_widen(places, 0.5);
    const bool labelled = place_axis_labels(graph, Axis3D::X, case_axis_labels(prep, rows));
    graph.scale(Axis3D::X) = linear_scale({places.min, places.max, labelled ? 1 : case_axis_step(prep, places)});
}

void add_variable_axis(const Preparation& prep, Builder3D& graph) {
    float count = 0;
    for (const Slot& slot : prep.slots)
        graph.add_axis_label(Axis3D::Y, ++count - 0.5f, var_name_from_letter(prep, slot));
    graph.scale(Axis3D::Y) = linear_scale({.start = 0, .end = count, .step = 1});
}

void add_value_axis(const Preparation& prep, Builder3D& graph) {
    const bool labelled = place_value_labels(prep, graph, Axis3D::Z, prep.slots.front());
    graph.scale(Axis3D::Z) = linear_scale(value_axis_span(merged_range(prep.slots), labelled));
}

/// A piece reaches from one row to the next, so a single row is given twice.
void fill_grid(const DataValues& table, int variable_count, Builder3D& graph) {
    const int columns = std::max(table.size(), 2);
    auto node = graph.grid_buffer(columns, variable_count).begin();
    for (int column = 0; column < columns; ++column)
        for (const float value : table.row(std::min(column, table.size() - 1)))
            *node++ = value;
}

/// The settings that the options give the graph, for the settings editor to start from.
Graph3DOptions graph_options(const Preparation& prep) {
    constexpr int most_sampled_points = 32000;
    const OptionValues& options = prep.options;
    std::optional<int> sample_size;
    if (const auto points = options.optimize_points.value())
        sample_size = std::min(*points, most_sampled_points);
    // OFF gives 2, which a logarithmic Z axis takes as the natural logarithm, as it does e's 1.
    const auto log_base = static_cast<AxisLogBase>(3 - std::max(1, static_cast<int>(options.log_base.get())));
    return {.font_index = prep.request.font_number,
            .type = prep.graph() == GraphNumber::BlockPlot ? PlotType3D::Block : PlotType3D::Ribbons,
            .sample_size = sample_size,
            .smoothing = options.stiffness.value_or(default_smoothing),
            .log_base = log_base,
            .contour = options.contour_projection,
            .contour_style =
                options.contour_style == ContourChoice::Colours ? ContourStyle::Colours : ContourStyle::Lines,
            .legend = options.legend,
            .deviation_level = prep.slots.size() > 2 ? prep.slots[2].range.min : 0.0f, // the third variable's lowest
            .function = options.custom_function.text()};
}

} // namespace

void prep_3d_line_plots(Preparation& prep, GraphDescription& description) {
    const LineRows rows = prep_line_data_pass(prep, {.row_limit = most_rows});
    Builder3D& graph = description.begin_3d(graph_options(prep));

    TopTitles titles(prep, graph);
    titles.standard_3d();
    add_sequence_titles(prep, rows, titles);
    graph.set_title(title::x_axis, case_axis_title);

    add_variable_axis(prep, graph);
    add_case_axis(prep, rows, graph);
    add_value_axis(prep, graph);

    // Every 3D graph has a plot, though this one is drawn from its grid alone.
    const Series3D point = graph.plot_create(0, {.value_count = 1});
    point.x[0] = point.y[0] = point.z[0] = 1;
    fill_grid(rows.table, static_cast<int>(prep.slots.size()), graph);
}

} // namespace nuv::grafmenu
