/*
 * Writes and reads the part of a style file that belongs to the graphs in `record.gmv`. A fixed
 * `StyleMv` comes first, then one number for each Chernoff feature. The numbers are always
 * written, so the body has the same length for every graph, but they are read only when the graph
 * has faces.
 */
#include "editors/shared/style/style_body.hpp"
#include "platform/machine/memory.hpp"
#include "records/images.hpp"

namespace nuv::editors {
namespace {

/// The start of the body. The face defaults follow, which a matrix graph does not read.
struct StyleMv {
    PageStyle page;
    LineStyle frame;
    TextStyle legend;
    TextStyle names;
    MarkerStyle scatter;
    MarkerStyle marked_scatter;
    LineStyle line;
    LineStyle fit_line;
    std::array<LineStyle, 6> face_parts;
    FillStyle area;
    FillStyle column;
};
// The face defaults start right after these bytes, so a change of size would also shift them.
static_assert(sizeof(StyleMv) == 66);

using FaceDefaults = std::array<le::f32, std::tuple_size_v<ChernoffFeatures>>;

// Lines that are given only a colour keep the initial type of `LineStyle`.
constexpr StyleMv default_style{
    .page = built_in_page_style,
    .frame = {.colour = 1},
    .legend = {.colour = 1, .size = 2},
    .names = {.colour = 1, .size = 0},
    .scatter = {.type = MarkerType::Circle, .colour = 1},
    .marked_scatter = {.type = MarkerType::Asterisk, .colour = 5},
    .line = {.colour = 13},
    .fit_line = {.colour = 10},
    .face_parts = {{{.colour = 13}, {.colour = 13}, {.colour = 2}, {.colour = 6}, {.colour = 9}, {.colour = 12}}},
    .area = {.pattern = 2, .colour = 2},
    .column = {.pattern = 3, .colour = 2},
};

// Both pointers are needed: the features are dereferenced only after this test.
bool has_faces(const GraphMv& graph) {
    return graph.icons && graph.features;
}

void transfer(StyleTransfer move, StyleMv& style, SharedRecord& record) {
    GraphMv& graph = record.gmv;
    transfer_page(move, style.page, record);
    move.bytes(style.frame, graph.frame);
    move.bytes(style.legend, graph.legend_style);
    move.bytes(style.names, graph.name_style);
    move.bytes(style.scatter, graph.styles.scatter.style);
    move.bytes(style.marked_scatter, graph.styles.marked_scatter.style);
    move.bytes(style.line, graph.styles.line.style);
    move.bytes(style.fit_line, graph.fit.line);
    // Parts are matched by position, so the six entries in `default_style` must stand in the order
    // of the graph's `face_parts`.
    for (std::size_t part = 0; part < style.face_parts.size(); ++part)
        move.bytes(style.face_parts[part], graph.styles.face_parts.items[part].style);
    move.bytes(style.area, graph.styles.area.style);
    move.bytes(style.column, graph.styles.column.style);
}

void transfer_faces(StyleTransfer move, FaceDefaults& defaults, ChernoffFeatures& features) {
    // Each feature is judged by itself, so a graph may have some defaults set and others missing.
    for (std::size_t i = 0; i < defaults.size(); ++i)
        move.whole(defaults[i], features[i].default_value, is_missing_value(features[i].default_value));
}

// Written one by one in the order of the features, which must agree with the `FaceDefaults` array
// that `read` takes in one piece.
void write_faces(ByteWriter& out, const ChernoffFeatures& features) {
    for (const ChernoffFeature& feature : features)
        out.write(feature.default_value);
}

void write_default(ByteWriter& out) {
    out.write(default_style);
    write_faces(out, chernoff_features_image());
}

void write(ByteWriter& out, SharedRecord record) {
    StyleMv style{};
    transfer(StyleTransfer(StyleTransfer::Collect), style, record);
    out.write(style);
    // A graph without faces has no defaults of its own, so the built-in ones fill their place.
    write_faces(out, has_faces(record.gmv) ? deref(record.gmv.features) : chernoff_features_image());
}

void read(ByteReader& in, StyleTransfer move, SharedRecord& record) {
    auto style = in.read<StyleMv>();
    // The defaults have to be read straight after the `StyleMv`, as they follow it in the file.
    // Both reads come before the record is changed.
    if (has_faces(record.gmv)) {
        auto defaults = in.read<FaceDefaults>();
        transfer_faces(move, defaults, deref(record.gmv.features));
    }
    transfer(move, style, record);
}

} // namespace

const StyleBody body_mv{write_default, write, read};

} // namespace nuv::editors
