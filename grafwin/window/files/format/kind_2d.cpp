/*
 * Stores and restores the body of a 2D graph: titles, settings, axes, drawing objects, plots and
 * embedded graphs, in that fixed order. Pointers in stored records mean nothing after reading, so
 * each is replaced by a new arena block or by null. Optional parts are announced by a mark or a
 * flag in the plot. After reading, all `max_plots` slots hold a plot, the unused ones being empty.
 */
#include "grafwin/window/files/format/kinds.hpp"

#include "common/graph/point_list.hpp"
#include "records/files.hpp"
#include "records/images.hpp"

namespace nuv::grafwin {
namespace {

/// The marks before the parts that a plot may lack.
constexpr char present = '1', absent = '0';

// Passes the flag back so that a caller can write the mark and decide on the part in one
// condition.
bool write_mark(ByteWriter& out, bool is_present) {
    out.write(is_present ? present : absent);
    return is_present;
}

bool read_mark(GraphReader& in) {
    return in.read<char>() == present;
}

/// The points that are not in use are stored too.
void write_series(ByteWriter& out, FarPtr<PointChunk> list, int capacity) {
    const std::vector<PointXY> points = PointList(list, capacity, capacity).read_all();
    // The file holds no length for the series; the reader takes it from the plot's capacity. A
    // list with fewer points would shift everything after it.
    if (std::ssize(points) != capacity)
        fatal_error(ErrorNumber::WriteFile);
    out.write_array(std::span(points));
}

FarPtr<PointChunk> read_series(GraphReader& in, int capacity) {
    // The size is checked before anything is allocated, because the list is made as a single block
    // and the capacity comes from the file.
    require_block_size(sizeof(PointChunk) + capacity * sizeof(PointXY));
    const FarPtr<PointChunk> list = create_point_list(in.arena, capacity);
    in.read_array(chunk_points(list));
    return list;
}

FarPtr<PieRecord> read_categories(GraphReader& in) {
    if (!read_mark(in))
        return {};
    auto categories = in.read<PieRecord>();
    // Bytes from a file need not contain the end of a text, so each text is ended before anything
    // uses it.
    end_text(categories.title);
    for (auto& name : categories.names)
        end_text(name);
    return in.arena.add_high(categories);
}

int curve_bytes(const FitCurveCache& curve) {
    return static_cast<int>(sizeof(FitCurveCache) + curve.count * sizeof(CurvePoint));
}

/// The curve that a plot keeps of its fit, after the rest of the plot.
FarPtr<FitCurveCache> gfile_read_plot_extra(GraphReader& in) {
    // Constructing a `ByteReader` from `in` makes a copy, so this looks at the header without
    // moving `in`. The next line then reads header and points together, in the size that the
    // header's count gives.
    const auto head = ByteReader(in).read<FitCurveCache>();
    return in.read_high<u8>(curve_bytes(head)).as<FitCurveCache>();
}

void gfile_write_plot_extra(ByteWriter& out, const PlotRecord2D& plot) {
    if (plot.fit.cached)
        out.write_array(deref(plot.curve_cache.as<u8>(), curve_bytes(deref(plot.curve_cache))));
}

void write_plot(ByteWriter& out, PlotRecord2D plot) {
    // The flag tells the reader whether a curve follows, so it is cleared, before the plot is
    // written, when there is no curve to store.
    plot.fit.cached = plot.fit.cached && plot.curve_cache;
    out.write(plot);
    // A plot without capacity is its record alone. `read_plot_data` makes the same test, and the
    // two must stay in step.
    if (plot.capacity == 0)
        return;

    write_series(out, plot.points, plot.capacity);
    if (write_mark(out, static_cast<bool>(plot.codes)))
        write_series(out, plot.codes, plot.capacity);
    for (const FarPtr<PieRecord> categories : {plot.x_categories, plot.y_categories})
        if (write_mark(out, static_cast<bool>(categories)))
            out.write(deref(categories));
    write_fit_parts(out, plot.fit);
    gfile_write_plot_extra(out, plot);
}

/// The editor needs a list and a formula to add to.
FarPtr<PlotRecord2D> add_empty_plot(Arena& arena, PlotRecord2D plot) {
    plot.points = create_point_list(arena, 0);
    plot.codes = {};
    plot.x_categories = plot.y_categories = {};
    plot.fit = {.log_base = plot.fit.log_base, .line = plot.fit.line};
    plot.fit.function = arena.add_low(UserFunctionText(""));
    plot.curve_cache = {};
    return arena.add_low(plot);
}

// The partner is checked only for range types, which use it as a slot number. It may name a slot
// at or above `plot_count`, as those are filled too.
bool is_valid(const PlotRecord2D& plot) {
    return plot.used_count <= plot.capacity && plot.created_count <= plot.capacity && plot.type <= PlotType2D::None &&
           plot.side <= YSide::Right && (!is_range_type(plot.type) || plot.partner < max_plots);
}

/// The top axis has no table of its own.
auto own_tables(GeneralRecord2D& general) {
    return std::span(general.scale_tables.items).first(scaled_axes_2d.size());
}

} // namespace

void gfile_write_2d(ByteWriter& out, SharedRecord& record) {
    const Graph2D& graph = record.g2d;
    write_titles(out, record);
    write_print_settings(out, record);
    // Whole runs of members are stored as they lie in `Graph2D`, so moving or inserting a member
    // within a run changes the file format.
    out.write_bytes(bytes_from_to(graph.plot_count, graph.categ_form_y));
    out.write_bytes(bytes_from_to(graph.figures, graph.mode));
    out.write(graph.categ_scale);
    out.write(graph.case_label_count);
    out.write_array(deref(graph.case_labels, graph.case_label_count));
    write_case_bits(out, graph.marked_cases);
    out.write(deref(graph.general_record));
    write_label_tables(out, own_tables(deref(graph.general_record)));
    write_draw_objects(out, record);
    for (const FarPtr<PlotRecord2D> plot : graph.plots())
        write_plot(out, deref(plot));
    write_embedded_graphs(out, record);
    out.write(graph_file_end_mark);
}

void gfile_read_2d(GraphReader& in, SharedRecord& record) {
    // Starting from the image gives defaults to the members that the file does not hold.
    Graph2D& graph = record.g2d = graph_2d_image();
    read_titles(in, record);
    read_print_settings(in);
    in.read_bytes(bytes_from_to(graph.plot_count, graph.categ_form_y));
    read_settings_2d(in, graph);
    require_valid(graph.mode <= Graph2DMode::CategorizedByTwo);
    graph.marked_cases = read_case_bits(in);

    auto general = in.read<GeneralRecord2D>();
    // The top axis has no table in the file, so the pointer that came with the record is cleared
    // instead of being replaced.
    general.scale_tables[AxisId::TopX] = {};
    read_label_tables(in, own_tables(general));
    graph.general_record = in.arena.add_low(general);

    read_draw_objects(in, record);
    // `read_settings_2d` has already checked `plot_count` against `max_plots`, which keeps `slot`
    // within the array.
    for (int slot = 0; slot < graph.plot_count; ++slot)
        graph.plot_records[slot] = read_plot_data(in, in.read<PlotRecord2D>());
    add_unused_plots(in.arena, graph);
    read_embedded_graphs(in, record);
    in.skip(sizeof graph_file_end_mark);
}

// The caller must have read `plot_count` first, as it is checked here together with the label
// count.
void read_settings_2d(GraphReader& in, Graph2D& graph) {
    in.read_bytes(bytes_from_to(graph.figures, graph.mode));
    in.read(graph.categ_scale);
    in.read(graph.case_label_count);
    require_valid(graph.plot_count <= max_plots && graph.case_label_count <= max_case_labels);
    // Room is made for the full number of labels, blank at first, though only the stored ones are
    // read. Labels can then be added without moving the table.
    graph.case_labels = in.arena.add_high(CaseLabel(""), max_case_labels);
    in.read_array(deref(graph.case_labels, graph.case_label_count));
}

FarPtr<PlotRecord2D> read_plot_data(GraphReader& in, PlotRecord2D plot) {
    // Checked first, because the capacity decides how much is read and allocated below.
    require_valid(is_valid(plot));
    end_text(plot.name);
    end_text(plot.label);
    if (plot.capacity == 0)
        return add_empty_plot(in.arena, plot);

    plot.points = read_series(in, plot.capacity);
    plot.codes = read_mark(in) ? read_series(in, plot.capacity) : FarPtr<PointChunk>{};
    plot.x_categories = read_categories(in);
    plot.y_categories = read_categories(in);
    read_fit_parts(in, plot.fit);
    plot.curve_cache = plot.fit.cached ? gfile_read_plot_extra(in) : FarPtr<FitCurveCache>{};
    return in.arena.add_low(plot);
}

// With three plots in the file, slots 3 and up get an empty plot, the first with a 3 added to the
// image's name. A full graph gets none.
void add_unused_plots(Arena& arena, Graph2D& graph) {
    for (int slot = graph.plot_count; slot < max_plots; ++slot) {
        PlotRecord2D plot = plot_record_2d_image();
        plot.name = plot.name.str() + std::to_string(slot);
        graph.plot_records[slot] = add_empty_plot(arena, plot);
    }
}

} // namespace nuv::grafwin
