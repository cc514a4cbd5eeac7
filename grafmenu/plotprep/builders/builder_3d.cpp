/*
 * Fills in the record of a 3D graph and hands out the arrays that the caller writes its
 * coordinates into. The constructor takes the records and both grids from the arena and stores the
 * options; plots, grid size, labels and marks follow through the methods. `finish` derives
 * distances from the Z scale, so that scale has to be assigned before it, and a plot that shares
 * coordinates has to be created after the one it shares with.
 */
#include "grafmenu/plotprep/builders/builder_3d.hpp"

#include "common/graph/label_tables.hpp"
#include "records/images.hpp"

namespace nuv::grafmenu {
namespace {

constexpr std::int16_t box_margin_percent = 20;

/// The edge of an axis that lies opposite its scale line.
constexpr std::size_t second_edge = 1;

} // namespace

Builder3D::Builder3D(Arena& arena, const Graph3DOptions& options)
    : Builder(arena, GraphKind::Graph3D, options.font_index, 0) {
    record_.g3d = graph_3d_image();
    for (FarPtr<Plot3DRecord>& plot : graph().plot_records)
        plot = arena_.add_low(plot_record_3d_image());
    graph().user_function = arena_.add_low(user_function_3d_image());

    // Every graph has both grids, because the editor can turn any of them into a surface.
    graph().grid_1 = arena_.add_high(le::f32{0}, Graph3D::grid_capacity);
    graph().grid_2 = arena_.add_high(le::f32{0}, Graph3D::grid_capacity);
    // Comes after the records are in place, because it writes the formula through `user_function`.
    store_options(options);
}

void Builder3D::store_options(const Graph3DOptions& options) {
    Graph3D& part = graph();
    part.type = options.type;
    for (const Axis3D axis : all_axes_3d)
        part.axes[axis].values_mode = options.values_modes[axis];
    part.surface_method = has_fixed_grid(options.type) ? SurfaceMethod::Fixed : options.method;
    if (options.type == PlotType3D::Box)
        part.x_margin = box_margin_percent;
    part.second_surface = options.second_surface;
    part.log_base = options.log_base;
    part.spikes = options.spikes;
    part.contour_on = options.contour;
    part.contour_style = options.contour_style;
    part.legend_on = options.legend;
    part.deviation_level = is_missing_value(options.deviation_level) ? 0 : options.deviation_level;
    deref(part.user_function).text = options.function;

    // Without a sample size the one already in the record is handed back, so just the stiffness
    // changes. An explicit 0 counts as given and sets `fit_points_set`.
    set_fit_params(options.sample_size.value_or(record_.fit_points), options.smoothing);
    record_.fit_points_set = options.sample_size.has_value();
}

Series3D Builder3D::plot_create(int slot, const Plot3DOptions& options) {
    const int count = std::max(options.value_count, 0);
    const auto add_array = [&] { return arena_.add_high(le::f32{missing_value}, static_cast<std::size_t>(count)); };

    Plot3DRecord& series = plot(slot);
    series.name = options.name;
    series.label = options.label;
    // Sharing copies the pointer and not the values: writing to the returned x and y changes the
    // other plot too. The spans cover `count` values of its arrays, so it must hold at least that
    // many.
    for (const Axis3D axis : {Axis3D::X, Axis3D::Y})
        series.values[axis] = options.shares_xy_with ? plot(*options.shares_xy_with).values[axis] : add_array();
    series.values[Axis3D::Z] = add_array();
    series.value_count = static_cast<std::uint16_t>(count);
    // Reaches up to the highest slot created: creating slot 2 first makes it 3, and slot 0
    // afterwards leaves it at 3.
    graph().plot_count = static_cast<std::uint16_t>(std::max<int>(graph().plot_count, slot + 1));
    return {deref(series.values[Axis3D::X], count), deref(series.values[Axis3D::Y], count),
            deref(series.values[Axis3D::Z], count)};
}

std::span<le::f32> Builder3D::grid_buffer(int columns, int rows) {
    const int nodes = columns * rows;
    // Checked before the record is touched, so a grid that is too large leaves the previous size
    // in place. A grid of 30 columns and 20 rows has 600 nodes, with (2, 5) at 2 * 20 + 5 = 45.
    if (nodes > Graph3D::grid_capacity)
        throw ArenaFull{static_cast<std::size_t>(nodes) * sizeof(le::f32)};
    graph().grid_columns = static_cast<std::int16_t>(columns);
    graph().grid_rows = static_cast<std::int16_t>(rows);
    return deref(graph().grid_1, nodes);
}

bool Builder3D::add_axis_label(Axis3D axis, float coordinate, std::string_view text) {
    return add_label(graph().scale_tables[axis], graph().axes[axis], coordinate, text);
}

void Builder3D::alloc_labels(std::span<const std::string> labels) {
    if (labels.empty())
        return;
    graph().point_labels = arena_.add_high(PointLabel(""), labels.size());
    std::copy(labels.begin(), labels.end(), deref(graph().point_labels, std::ssize(labels)).begin());
    graph().point_label_count = static_cast<std::uint16_t>(labels.size());
    graph().figures = FiguresMode3D::Labels;
}

void Builder3D::alloc_point_bits(std::span<const u8> marks) {
    graph().marked_points = add_case_bits(plot(0).value_count, marks);
    // The byte counts the sets of bits that have been given.
    ++graph().marking.byte;
}

const SharedRecord& Builder3D::finish() {
    Graph3D& part = graph();
    axis_desc_sort(part.scale_tables.items);

    const float z_range = scale(Axis3D::Z).max - scale(Axis3D::Z).min;
    // A Z scale from 0 to 40 gives a contour step of 5 and a floor drop of 4.
    part.contour_step = z_range / 8;
    part.floor_drop = z_range / 10;

    if (part.type == PlotType3D::Space || part.type == PlotType3D::Contour)
        part.edges[Axis3D::X][second_edge] = part.edges[Axis3D::Y][second_edge] = true;
    if (part.type == PlotType3D::Spectral)
        part.edges[Axis3D::X][second_edge] = part.edges[Axis3D::Z][second_edge] = true;
    return record_;
}

} // namespace nuv::grafmenu
