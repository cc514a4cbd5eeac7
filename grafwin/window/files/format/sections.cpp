/*
 * Writes and reads the sections that several kinds of graph file share, from titles to embedded
 * graphs. The writers put out plain records, and the readers check limits, end the texts with a
 * NUL and place the records in the arena. Several sections carry no count or mark of their own:
 * their readers rely on counts and pointers that are already in the record, so the caller must
 * have read those first.
 */
#include "grafwin/window/files/format/sections.hpp"

namespace nuv::grafwin {
namespace {

bool has_end(const PolylineTail& tail) {
    // One end mark among the points is enough, wherever it is.
    return std::ranges::any_of(tail.points, [](StoredPoint point) { return point.x == PolylineTail::end_mark; });
}

// Direction and the two alignments count from 0, so a direction of 7 is accepted and 8 is not.
bool is_valid(const TextAttributes& text) {
    constexpr int directions = 8, horizontal_alignments = 3, vertical_alignments = 5;
    return text.frame <= TextFrame::Ellipse && text.direction < directions && text.horizontal < horizontal_alignments &&
           text.vertical < vertical_alignments;
}

int bit_bytes(const CaseBitSet& set) {
    return static_cast<int>(case_bit_bytes(set.count));
}

} // namespace

void write_titles(ByteWriter& out, const SharedRecord& record) {
    for (const FarPtr<TitleItem> item : record.title_items)
        out.write(deref(item));
}

void read_titles(GraphReader& in, SharedRecord& record) {
    for (FarPtr<TitleItem>& place : record.title_items) {
        auto item = in.read<TitleItem>();
        end_text(item.text);
        // The length limit and the scroll position are set anew and not taken from the file.
        item.max_length = decltype(item.text)::capacity;
        item.scroll = 0;
        place = in.arena.add_low(item);
    }
}

void write_print_settings(ByteWriter& out, const SharedRecord& record) {
    out.write(deref(record.page_options));
    out.write(deref(record.colour_patterns));
}

void read_print_settings(GraphReader& in) {
    read_page_options(in);
    in.colour_patterns = in.read<ColourPatternTable>();
    // Testing the largest entry covers the whole table: if it is below the count, so are the
    // others.
    require_valid(std::ranges::max(*in.colour_patterns) < fill_pattern_count);
}

void read_page_options(GraphReader& in) {
    in.read(in.page_options);
    require_valid(in.page_options.orientation <= Orientation::Landscape);
}

void write_label_tables(ByteWriter& out, std::span<const FarPtr<AxisDescTable>> tables) {
    for (const FarPtr<AxisDescTable> table : tables)
        if (table)
            out.write(deref(table));
}

void read_label_tables(GraphReader& in, std::span<FarPtr<AxisDescTable>> tables) {
    for (FarPtr<AxisDescTable>& table : tables) {
        // The file has no sign for a missing table, so the stored pointer alone decides whether
        // one is read. Reading a table too many or too few would shift everything after it.
        if (!table)
            continue;
        table = in.read_high<AxisDescTable>(1);
        for (auto& label : deref(table).labels)
            end_text(label);
    }
}

void write_case_bits(ByteWriter& out, const CaseBitSet& set) {
    out.write(set.count);
    if (set.count > 0)
        out.write_array(deref(set.bits, bit_bytes(set)));
}

CaseBitSet read_case_bits(GraphReader& in) {
    CaseBitSet set{.count = in.read<le::u16>(), .bits = {}};
    // Without cases no bits follow in the file, and the pointer stays null.
    if (set.count > 0)
        set.bits = in.read_high<u8>(bit_bytes(set));
    return set;
}

void write_draw_objects(ByteWriter& out, SharedRecord& record) {
    // The number of objects is not written here. It has to reach the file by way of the record, as
    // read_draw_objects takes it from there.
    for (const DrawObject* object : draw_objects_of(record).items())
        out.write(*object);
}

void read_draw_objects(GraphReader& in, SharedRecord& record) {
    // Copied before the loop, so appending cannot change how many objects are read.
    const int count = record.object_count;
    require_valid(count <= max_objects);
    for (int read = 0; read < count; ++read)
        add_draw_object(in.arena, record, in.read<DrawObject>());
}

void add_draw_object(Arena& arena, SharedRecord& record, DrawObject object) {
    require_valid(object.type <= ObjectType::OldLine && object.mode <= ObjectMode::Fixed &&
                  object.background <= fill_pattern_count);
    // The tail is looked at only for a polyline; in other objects it may hold anything.
    require_valid(object.type != ObjectType::Polyline || has_end(object.tail));
    // Bad attributes refuse the file if the object has a text. Otherwise the whole set is replaced
    // with the defaults, not just the field that is out of range.
    if (!is_valid(object.text_attrs)) {
        // Even an object without a text can be turned into one, and hands its attributes on to the next.
        require_valid(!object.has_text());
        object.text_attrs = default_draw_object.text_attrs;
    }
    end_text(object.text);
    draw_objects_of(record).append(arena, object);
}

void write_embedded_graphs(ByteWriter& out, SharedRecord& record) {
    for (const EmbeddedGraph* graph : embedded_graphs_of(record).items())
        out.write(*graph);
}

void read_embedded_graphs(GraphReader& in, SharedRecord& record) {
    const int count = record.embedded_count;
    require_valid(count <= max_objects);
    for (int read = 0; read < count; ++read) {
        auto graph = in.read<EmbeddedGraph>();
        // The background may equal fill_pattern_count, one more than an entry of the colour
        // patterns may.
        require_valid(graph.frame <= BoxFrame::On && graph.mode <= ObjectMode::Fixed &&
                      graph.background <= fill_pattern_count);
        end_text(graph.file_name);
        embedded_graphs_of(record).append(in.arena, graph);
    }
}

} // namespace nuv::grafwin
