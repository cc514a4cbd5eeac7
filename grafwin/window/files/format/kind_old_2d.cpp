/*
 * Reads a 2D graph file of the older layout and turns it into a record of the current kind. Old
 * label tables, texts, lines and plots are read through structures or field runs that match the
 * file byte for byte, and are then converted. Whatever the old layout lacks comes from the images
 * and defaults. Converted objects go through the same checks as current ones, in add_draw_object.
 */
#include "grafwin/window/files/format/kinds.hpp"

#include "common/text/strings.hpp"
#include "records/files.hpp"
#include "records/images.hpp"

namespace nuv::grafwin {
namespace {

// Labels and coordinates lie in two separate arrays, not row by row: 36 * 9 + 36 * 4 = 468 bytes.
struct OldLabelTable {
    static constexpr std::size_t row_count = 36;

    std::array<std::array<char, 9>, row_count> labels;
    std::array<le::f32, row_count> coordinates;
};
static_assert(sizeof(OldLabelTable) == 468);

// Read straight from the file, so sizes and order must stay: 1 + 41 + 8 + 4 bytes put the
// attributes at 54.
struct OldText {
    Flag fixed;
    FixedText<41> text;
    le::f32 anchor_x, anchor_y;
    StoredPoint point;
    TextAttributes attributes;
    Reserved<1> reserved;
};
static_assert(sizeof(OldText) == 62 && offsetof(OldText, attributes) == 54);

// The reserved runs keep the used fields at their places: 2 + 16 + 8 puts the box at 26, and 8 + 4
// more put the line style at 38.
struct OldLine {
    Reserved<2> reserved1;
    le::f32 anchor_x, anchor_y;
    le::f32 end_x, end_y;
    Reserved<8> reserved2;
    std::array<StoredPoint, 2> box;
    Reserved<4> reserved3;
    LineStyle line;
    Reserved<5> reserved4;
};
static_assert(sizeof(OldLine) == 46 && offsetof(OldLine, box) == 26 && offsetof(OldLine, line) == 38);

/// The markers by their old codes. Code 0 was a dot.
constexpr std::array old_g_plot_code_map{MarkerType::Square, MarkerType::Plus,         MarkerType::Asterisk,
                                         MarkerType::Square, MarkerType::FilledSquare, MarkerType::Diamond,
                                         MarkerType::None};

void read_head(GraphReader& in, SharedRecord& record) {
    in.read_bytes(bytes_from_to(record.reserved1, record.embedded_count));
    in.read_bytes(bytes_from_to(record.background_colour, record.border));
    // Must be tested before the next line overwrites the kind, or a file of another family would
    // pass.
    require_valid(family_of(record.graph_kind) == GraphFamily::Graph2D);
    record.graph_kind = GraphKind::Graph2D;
    record.horizontal = record.fit_points_set = false;
    record.fit_points = 0;
    record.embedded_count = 0;
    // This layout counts texts and lines separately and further on, where gfile_read_old_2d reads
    // both numbers.
    record.object_count = 0;
}

AxisDescTable converted(const OldLabelTable& old) {
    // Rows that the old table does not have keep the image's contents.
    AxisDescTable table = axis_desc_table_image();
    for (std::size_t row = 0; row < OldLabelTable::row_count; ++row) {
        table.labels[row] = str_in(old.labels[row]);
        table.coordinates[row] = old.coordinates[row];
    }
    return table;
}

/// All four tables are in the file, whether they are in use or not.
FarPtr<GeneralRecord2D> read_general_record(GraphReader& in) {
    auto general = in.read<GeneralRecord2D>();
    // Cleared before the loop, so no top X table is kept. Its 468 bytes are still read, since the
    // next table starts behind them.
    general.scale_tables[AxisId::TopX] = {};
    for (FarPtr<AxisDescTable>& table : general.scale_tables) {
        const auto old = in.read<OldLabelTable>();
        if (table)
            table = in.arena.add_high(converted(old));
    }
    return in.arena.add_low(general);
}

DrawObject converted(const OldText& old) {
    DrawObject object = default_draw_object;
    object.type = old.fixed ? ObjectType::OldFixedText : ObjectType::OldDynamicText;
    object.mode = old.fixed ? ObjectMode::Fixed : ObjectMode::Dynamic;
    object.text = old.text.view();
    object.place.anchor_x = old.anchor_x;
    object.place.anchor_y = old.anchor_y;
    // An old text has a single point, which serves as both corners of the box.
    object.place.box = {old.point, old.point};
    object.text_attrs = old.attributes;
    object.text_attrs.font = 1;
    // An unknown frame is turned off here, because add_draw_object would count the attributes as
    // invalid.
    if (object.text_attrs.frame > TextFrame::Ellipse)
        object.text_attrs.frame = TextFrame::Off;
    return object;
}

/// Until it is drawn, an old line keeps its second point where the scale factors belong.
DrawObject converted(const OldLine& old) {
    DrawObject object = default_draw_object;
    object.type = ObjectType::OldLine;
    object.place = {
        .box = old.box, .anchor_x = old.anchor_x, .anchor_y = old.anchor_y, .scale_x = old.end_x, .scale_y = old.end_y};
    object.line = old.line;
    return object;
}

template <class Old>
void gfile_read_old_objects(GraphReader& in, SharedRecord& record, int count) {
    for (int read = 0; read < count; ++read)
        add_draw_object(in.arena, record, converted(in.read<Old>()));
}

/// An old plot record ends before the ellipse.
PlotRecord2D read_old_plot(GraphReader& in) {
    // The ellipse line gets its style here, since the bytes read below stop short of it.
    PlotRecord2D plot{.ellipse_line = {.type = LineType::Solid, .colour = 10, .width = 2}};
    in.read_bytes(bytes_from_to(plot.name, plot.pie));
    plot.fit.cached = false;

    // There were no pies, multi-pattern bars or Voronoi plots: their first code meant no plot.
    require_valid(plot.type <= PlotType2D::Pie);
    if (plot.type == PlotType2D::Pie)
        plot.type = PlotType2D::None;

    const u8 marker_code = byte_of(plot.marker.type);
    // The remainder keeps the index within the seven entries: code 9 gives 2, an asterisk. Code 7
    // gives the same square as code 0 but keeps its size, because the test below looks at the code
    // itself.
    plot.marker.type = old_g_plot_code_map[marker_code % old_g_plot_code_map.size()];
    if (marker_code == 0)
        plot.marker.size = 0;
    return plot;
}

} // namespace

void gfile_read_old_2d(GraphReader& in, SharedRecord& record) {
    Graph2D& graph = record.g2d = graph_2d_image();
    read_head(in, record);
    read_titles(in, record);
    // Reads the page options alone, so the reader's colour_patterns stays unset.
    read_page_options(in);
    in.read(graph.plot_count);
    const int text_count = in.read<u8>();
    const int line_count = in.read<u8>();
    // Texts and lines end up in one list of drawing objects, so their sum has to stay within the
    // limit.
    require_valid(text_count + line_count <= max_objects);
    // One stored form serves both axes.
    graph.categ_form_x = graph.categ_form_y = in.read<CategoryCaptionForm>();
    read_settings_2d(in, graph);
    graph.mode = Graph2DMode::Regular;
    graph.general_record = read_general_record(in);

    // The type given here decides both how many bytes are read and which conversion is used.
    gfile_read_old_objects<OldText>(in, record, text_count);
    gfile_read_old_objects<OldLine>(in, record, line_count);
    // The inner call finishes first, so the record is taken from the file ahead of the data that
    // follow it.
    for (int slot = 0; slot < graph.plot_count; ++slot)
        graph.plot_records[slot] = read_plot_data(in, read_old_plot(in));
    add_unused_plots(in.arena, graph);
    in.skip(sizeof graph_file_end_mark);
}

} // namespace nuv::grafwin
