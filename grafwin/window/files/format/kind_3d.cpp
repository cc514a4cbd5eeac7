/*
 * Writes the part of a 3D graph file that follows the head, and reads it back into a record. Both
 * directions take the sections in the same order, because a section is found only by its place
 * after the one before it. The fixed fields come early and hold the counts, the grid size and the
 * pointers that tell which later sections exist, so the reader checks them before it goes on.
 * While reading, those stored pointers are replaced step by step with places in the reader's
 * arena.
 */
#include "grafwin/window/files/format/kinds.hpp"

#include "records/images.hpp"

#include <cstring>

namespace nuv::grafwin {
namespace {

// One template serves the writer's const graph and the reader's changeable one, so both handle the
// same run of fields.
template <class Graph>
auto stored_part(Graph& graph) {
    return bytes_from_to(graph.plot_count, graph.reserved3);
}

std::span<u8> stored_part(UserFunction3D& function) {
    return stored_bytes(function).first(UserFunction3D::size_in_file);
}

// The first plot's value count sets the size of the marks, so the plot records must be in place
// before this is called.
int mark_bytes(const Graph3D& graph) {
    return static_cast<int>(case_bit_bytes(deref(graph.plot_records.front()).value_count));
}

/// The grids that hold a surface.
std::vector<std::span<le::f32>> grids_in_use(const Graph3D& graph) {
    // 20 columns and 15 rows make 300 values in a grid.
    const int nodes = graph.grid_columns * graph.grid_rows;
    if (graph.surface_method == SurfaceMethod::RawData)
        return {};
    if (!graph.second_surface)
        return {deref(graph.grid_1, nodes)};
    return {deref(graph.grid_1, nodes), deref(graph.grid_2, nodes)};
}

/// A grid that the front end has filled may be long and narrow.
bool has_valid_grid(const Graph3D& graph) {
    const int columns = graph.grid_columns, rows = graph.grid_rows, limit = graph.grid_limit;
    // A Fixed grid may have a side beyond the limit, but it still has to fit the capacity below.
    const bool within_limit = graph.surface_method == SurfaceMethod::Fixed || std::max(columns, rows) <= limit;
    // The sign test is needed because two negative sides have a positive product: -3 by -4 would
    // pass as 12. A grid with no columns or rows is accepted.
    return within_limit && std::min(columns, rows) >= 0 &&
           std::max(columns * rows, limit * limit) <= Graph3D::grid_capacity;
}

bool is_valid(const Graph3D& graph) {
    return graph.plot_count <= max_plots && graph.type <= PlotType3D::Contour &&
           graph.surface_method <= SurfaceMethod::Fixed && has_valid_grid(graph);
}

/// A file repeats the arrays that plots share. They are shared again, or a large graph would no longer fit.
FarPtr<le::f32> read_values(GraphReader& in, Axis3D axis, int count, std::span<const FarPtr<Plot3DRecord>> earlier) {
    if (count == 0)
        return {};
    std::vector<le::f32> values(count);
    require_block_size(std::span(values).size_bytes());
    in.read_array(std::span(values));

    for (const FarPtr<Plot3DRecord> other : earlier) {
        const FarPtr<le::f32> shared = deref(other).values[axis];
        // The count test comes before the comparison, which would otherwise run past the end of a
        // shorter array or follow the null pointer of a plot without values. A short array can
        // share the start of a long one: 40 values equal to the first 40 of an earlier 100 take no
        // room. In the opposite order the 100 get a block of their own. Z values are not shared.
        if (axis != Axis3D::Z && deref(other).value_count >= count &&
            std::memcmp(deref(shared, count).data(), values.data(), std::span(values).size_bytes()) == 0)
            return shared;
    }
    const FarPtr<le::f32> own = in.arena.add_high(le::f32{}, count);
    std::ranges::copy(values, deref(own, count).begin());
    return own;
}

void read_plots(GraphReader& in, Graph3D& graph) {
    // Goes through max_plots slots and not plot_count, because the writer puts out the unused
    // slots too.
    for (int slot = 0; slot < max_plots; ++slot) {
        auto plot = in.read<Plot3DRecord>();
        end_text(plot.name);
        end_text(plot.label);
        // The arrays follow their record in axis order. Only the slots before this one are offered
        // for sharing, as the later ones have not been read yet.
        for (const Axis3D axis : all_axes_3d)
            plot.values[axis] = read_values(in, axis, plot.value_count, std::span(graph.plot_records).first(slot));
        graph.plot_records[slot] = in.arena.add_low(plot);
    }
}

/// In a file the labels have no end mark.
void write_point_labels(ByteWriter& out, const Graph3D& graph) {
    for (const PointLabel& label : deref(graph.point_labels, graph.point_label_count))
        out.write(CaseLabel(label.view()));
}

FarPtr<PointLabel> read_point_labels(GraphReader& in, int count) {
    require_block_size(count * sizeof(PointLabel));
    const FarPtr<PointLabel> labels = in.arena.add_high(PointLabel(""), count);
    for (PointLabel& label : deref(labels, count))
        label = in.read<CaseLabel>().view();
    return labels;
}

/// Both grids get their full room, because the editor can turn any graph into two fine surfaces.
void read_grids(GraphReader& in, Graph3D& graph) {
    graph.grid_1 = in.arena.add_high(le::f32{0}, Graph3D::grid_capacity);
    graph.grid_2 = in.arena.add_high(le::f32{0}, Graph3D::grid_capacity);
    // Fills just the front of each room. This relies on is_valid having checked that columns times
    // rows fit the capacity.
    for (const std::span<le::f32> grid : grids_in_use(graph))
        in.read_array(grid);
    graph.grid_valid = true;
}

FarPtr<UserFunction3D> read_user_function(GraphReader& in) {
    UserFunction3D stored{};
    in.read_bytes(stored_part(stored));
    // Only the text is kept from the stored record; the other fields come from the image.
    UserFunction3D function = user_function_3d_image();
    function.text = stored.text.view();
    return in.arena.add_low(function);
}

} // namespace

void gfile_write_3d(ByteWriter& out, SharedRecord& record) {
    const Graph3D& graph = record.g3d;
    write_titles(out, record);
    write_print_settings(out, record);
    out.write_bytes(stored_part(graph));
    write_label_tables(out, graph.scale_tables.items);
    for (const FarPtr<Plot3DRecord> slot : graph.plot_records) {
        const Plot3DRecord& plot = deref(slot);
        out.write(plot);
        for (const FarPtr<le::f32> values : plot.values)
            out.write_array(deref(values, plot.value_count));
    }
    if (graph.marked_points)
        out.write_array(deref(graph.marked_points, mark_bytes(graph)));
    if (graph.point_labels)
        write_point_labels(out, graph);
    for (const std::span<le::f32> grid : grids_in_use(graph))
        out.write_array(grid);
    out.write_bytes(stored_part(deref(graph.user_function)));
    write_draw_objects(out, record);
    write_embedded_graphs(out, record);
}

void gfile_read_3d(GraphReader& in, SharedRecord& record) {
    Graph3D& graph = record.g3d = {};
    read_titles(in, record);
    read_print_settings(in);
    in.read_bytes(stored_part(graph));
    require_valid(is_valid(graph));
    // Set after the stored fields are in, so that the image's value is the one that stays.
    graph.layout_field = graph_3d_image().layout_field;
    read_label_tables(in, graph.scale_tables.items);
    read_plots(in, graph);
    // Up to here the pointer is the one from the file and serves as a yes or no. The step cannot
    // move ahead of read_plots, because mark_bytes looks at the first plot.
    if (graph.marked_points)
        graph.marked_points = in.read_high<u8>(mark_bytes(graph));
    if (graph.point_labels)
        graph.point_labels = read_point_labels(in, graph.point_label_count);
    else
        graph.point_label_count = 0;
    read_grids(in, graph);
    graph.user_function = read_user_function(in);
    read_draw_objects(in, record);
    read_embedded_graphs(in, record);
}

} // namespace nuv::grafwin
