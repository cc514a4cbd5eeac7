/*
 * Puts the data of a graph file into the current graph while keeping most of that graph's own
 * settings. The current graph is written to file contents and read back, so the changes go to a
 * private copy. Scales, label tables, points and marks are then taken over, plot by plot where
 * they belong to a plot, and the result is written out as new contents. Blocks are mostly taken by
 * pointer, so the merged record depends on the other graph's memory until that last write.
 */
#include "grafwin/window/files/merge.hpp"

#include "common/graph/point_list.hpp"
#include "grafwin/window/files/format/graph_file.hpp"
#include "grafwin/window/files/format/sections.hpp"

namespace nuv::grafwin {
namespace {

/// An axis that loses its labels is numbered as the other graph's is.
void take_labels(AxisStyle& axis, FarPtr<AxisDescTable>& table, const AxisStyle& other_axis,
                 FarPtr<AxisDescTable> other_table) {
    // Taken even when it is null. An axis in Text mode would then have no labels to show, so it
    // also takes the other axis's mode.
    table = other_table;
    if (!table && axis.values_mode == ValuesMode::Text)
        axis.values_mode = other_axis.values_mode;
}

/// A plot's own codes, cut or filled up to go with other points.
FarPtr<PointChunk> resized_codes(Arena& arena, const PlotRecord2D& plot, int capacity) {
    std::vector<PointXY> codes = PointList::open_second(plot).read_all();
    // With 30 codes and a capacity of 50, the last 20 are missing points; with 50 codes and a
    // capacity of 30, the last 20 are dropped.
    codes.resize(capacity, missing_point);
    const FarPtr<PointChunk> list = create_point_list(arena, capacity);
    std::ranges::copy(codes, chunk_points(list).begin());
    return list;
}

void take_points(Arena& arena, PlotRecord2D& plot, const PlotRecord2D& other) {
    // The codes are settled first, while the plot still has its old points and counts, because
    // resized_codes opens the old list through the plot.
    if (other.codes)
        plot.codes = other.codes;
    else if (plot.codes)
        plot.codes = resized_codes(arena, plot, other.capacity);
    plot.points = other.points;
    plot.created_count = other.created_count;
    plot.capacity = other.capacity;
    plot.used_count = other.used_count;
    // Without categories in the other plot, the plot's own stay.
    if (other.x_categories)
        plot.x_categories = other.x_categories;
    if (other.y_categories)
        plot.y_categories = other.y_categories;
}

void gfile_merge_2d(Arena& arena, Graph2D& graph, const Graph2D& other) {
    // Each plot here needs a partner in the same slot. A graph of 2 plots can take a file with 3,
    // whose last plot is left out, but not a file with 1.
    if (other.plot_count < graph.plot_count)
        fatal_error(ErrorNumber::ReadFile);
    graph.case_label_count = other.case_label_count;
    graph.case_labels = other.case_labels;
    graph.marked_cases = other.marked_cases;

    GeneralRecord2D& frame = deref(graph.general_record);
    const GeneralRecord2D& other_frame = deref(other.general_record);
    frame.scales = other_frame.scales;
    frame.manual_scales = other_frame.manual_scales;
    for (const AxisId axis : scaled_axes_2d)
        take_labels(frame.axes[axis], frame.scale_tables[axis], other_frame.axes[axis], other_frame.scale_tables[axis]);

    for (int slot = 0; slot < graph.plot_count; ++slot) {
        PlotRecord2D& plot = deref(graph.plot_records[slot]);
        const PlotRecord2D& other_plot = deref(other.plot_records[slot]);
        // A plot without room for points in the other graph has nothing to give, so this one keeps
        // its own points.
        if (other_plot.capacity > 0)
            take_points(arena, plot, other_plot);
        // The curve and the ellipse were worked out for the old points.
        plot.fit.cached = false;
        plot.ellipse = other_plot.ellipse;
        plot.ellipse_on = plot.ellipse_on && other_plot.ellipse_on;
    }
}

void gfile_merge_3d(Graph3D& graph, const Graph3D& other) {
    graph.scales = other.scales;
    graph.manual_scales = other.manual_scales;
    for (const Axis3D axis : all_axes_3d)
        take_labels(graph.axes[axis], graph.scale_tables[axis], other.axes[axis], other.scale_tables[axis]);

    // The unused slots are merged too, which works because the 3D reader fills every slot. Count
    // and arrays must move together, since the count is the arrays' length.
    for (int slot = 0; slot < max_plots; ++slot) {
        Plot3DRecord& plot = deref(graph.plot_records[slot]);
        plot.value_count = deref(other.plot_records[slot]).value_count;
        plot.values = deref(other.plot_records[slot]).values;
    }
    // The marks are as long as the first plot's value count demands, so they have to come from the
    // same graph as the counts above.
    graph.marking = other.marking && other.marked_points;
    graph.marked_points = other.marked_points;
    graph.point_label_count = other.point_label_count;
    graph.point_labels = other.point_labels;
}

/// Takes the other graph's surfaces if they are what this one shows, and tells whether it did.
bool take_surfaces(Graph3D& graph, const Graph3D& other) {
    const SurfaceMethod method = graph.surface_method;
    // Done before the early return, so a second surface is dropped even when the grids are not
    // taken.
    graph.second_surface = graph.second_surface && other.second_surface;
    // If either graph is Fixed, both must be, or the file is refused. For the other methods a
    // mismatch only means that the surface has to be made anew, as it does for a user function.
    if (method == SurfaceMethod::Fixed || other.surface_method == SurfaceMethod::Fixed)
        require_valid(method == other.surface_method);
    else if (method != other.surface_method || method == SurfaceMethod::UserFunction)
        return false;

    // These fields belong together: the columns and rows give the length of the grids, and the
    // limit is checked against them when the merged contents are read again.
    graph.grid_limit = other.grid_limit;
    graph.grid_columns = other.grid_columns;
    graph.grid_rows = other.grid_rows;
    graph.grid_1 = other.grid_1;
    graph.grid_2 = other.grid_2;
    graph.grid_z_min = other.grid_z_min;
    graph.grid_z_max = other.grid_z_max;
    graph.coefficients = other.coefficients;
    graph.log_base = other.log_base;
    return true;
}

} // namespace

MergedGraph gfile_merge(const SharedRecord& current, std::string_view contents) {
    PrivateGraph merged(gfile_write(current), current);
    const PrivateGraph other(contents, current);
    require_valid(other.record.graph_kind == current.graph_kind);

    bool needs_surface = false;
    if (current.graph_kind == GraphKind::Graph3D) {
        Graph3D& graph = merged.record.g3d;
        gfile_merge_3d(graph, other.record.g3d);
        // A RawData graph has no grids, so take_surfaces is not called for it. In the other cases
        // a true result tells the caller that the grids still belong to the old data.
        needs_surface = graph.surface_method != SurfaceMethod::RawData && !take_surfaces(graph, other.record.g3d);
    } else {
        gfile_merge_2d(merged.arena, merged.record.g2d, other.record.g2d);
    }
    // The write happens while both private graphs still exist, which the borrowed pointers need.
    return {.contents = gfile_write(merged.record), .needs_surface = needs_surface};
}

} // namespace nuv::grafwin
