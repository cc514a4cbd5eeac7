/*
 * Turns a graph into the bytes of a file and back. A file is a label, the head of the shared
 * record as raw bytes, and a body whose layout depends on the graph's family. Reading takes the
 * kind from the label, fills a copy of the current record and places the data in the arena. Each
 * body reader must take the parts in the order in which its writer puts them out.
 */
#include "grafwin/window/files/format/graph_file.hpp"

#include "grafwin/window/files/format/kinds.hpp"
#include "records/files.hpp"
#include "records/images.hpp"

namespace nuv::grafwin {
namespace {

// The letters are themselves the values of `GraphKind`, so a new kind must be added here or its
// files will not be recognised.
constexpr std::string_view kind_letters = "C2GM3";

void gfile_write_c(ByteWriter& out, SharedRecord& record) {
    write_print_settings(out, record);
    write_draw_objects(out, record);
    write_embedded_graphs(out, record);
}

void gfile_read_c(GraphReader& in, SharedRecord& record) {
    // A page's file holds no titles, so every title gets a fresh item of its own in the arena.
    for (FarPtr<TitleItem>& item : record.title_items)
        item = in.arena.add_low(title_item_image());
    read_print_settings(in);
    read_draw_objects(in, record);
    read_embedded_graphs(in, record);
}

// The old format is dispatched first because its files do not begin with the present head. For the
// others, the kind in the record must agree with the label, or the wrong reader would interpret
// the body.
void read_body(GraphReader& in, GraphKind kind, SharedRecord& record) {
    if (kind == GraphKind::Old2D)
        return gfile_read_old_2d(in, record);

    in.read_bytes(stored_bytes(record).first(graph_file_head_size));
    require_valid(record.graph_kind == kind);
    switch (family_of(kind)) {
    case GraphFamily::Graph2D: return gfile_read_2d(in, record);
    case GraphFamily::Graph3D: return gfile_read_3d(in, record);
    case GraphFamily::Multivariate: return gfile_read_mv(in, record);
    case GraphFamily::Page: return gfile_read_c(in, record);
    }
}

/// The front end keeps the print settings outside the arena, so a graph that filled it has no room for them.
template <class Settings>
void place_settings(Arena& arena, FarPtr<Settings>& place, const Settings& settings) {
    // When the arena is full, `place` keeps its old target and the settings are written there, so
    // it must already point to valid memory.
    if (const FarPtr<Settings> room = arena.alloc_low<Settings>())
        place = room;
    deref(place) = settings;
}

// Drops the lists and the edited-object numbers of the old graph, which would refer to data that
// is no longer there.
SharedRecord without_graph(SharedRecord record) {
    record.edited_object = record.edited_embedded = 0;
    record.draw_objects = {};
    record.embedded_graphs = {};
    record.gmv = {};
    return record;
}

} // namespace

std::optional<GraphKind> graph_file_kind(std::string_view contents) {
    // The length is checked first, so the reads below cannot run out of bytes.
    if (contents.size() < graph_file_label_size)
        return std::nullopt;
    ByteReader in(contents);
    const bool signed_as_graph = in.read<FileSignature>() == graph_file_signature;
    const char letter = in.read<char>();
    if (!signed_as_graph || kind_letters.find(letter) == std::string_view::npos)
        return std::nullopt;
    return static_cast<GraphKind>(letter);
}

std::string gfile_write(SharedRecord record) {
    // The counts are taken anew from the lists, and before the head is written, since the reader
    // relies on stored counts. The record is a copy, so the caller's is unchanged.
    record.object_count = static_cast<std::uint16_t>(draw_objects_of(record).count());
    record.embedded_count = static_cast<u8>(embedded_graphs_of(record).count());

    ByteWriter out;
    out.write(graph_file_signature);
    out.write(record.graph_kind);
    out.write_bytes(stored_bytes(record).first(graph_file_head_size));
    switch (family_of(record.graph_kind)) {
    case GraphFamily::Graph2D: gfile_write_2d(out, record); break;
    case GraphFamily::Graph3D: gfile_write_3d(out, record); break;
    case GraphFamily::Multivariate: gfile_write_mv(out, record); break;
    case GraphFamily::Page: gfile_write_c(out, record); break;
    }
    return out.contents();
}

SharedRecord gfile_read(std::string_view contents, const SharedRecord& current, Arena& arena) {
    const std::optional<GraphKind> kind = graph_file_kind(contents);
    require_valid(kind.has_value());
    try {
        GraphReader in(contents.substr(graph_file_label_size), arena);
        SharedRecord record = without_graph(current);
        read_body(in, *kind, record);
        // The settings are placed after the body, so that the graph's data have first claim on the
        // arena. A file without colour patterns leaves the current ones in use.
        place_settings(arena, record.page_options, in.page_options);
        if (in.colour_patterns)
            place_settings(arena, record.colour_patterns, *in.colour_patterns);
        return record;
    } catch (const EndOfBytes&) {
        fatal_error(ErrorNumber::ReadFile);
    } catch (const ArenaFull&) {
        fatal_error(ErrorNumber::FileMemory);
    }
}

} // namespace nuv::grafwin
