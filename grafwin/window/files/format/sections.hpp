#pragma once

#include "common/files/byte_stream.hpp"
#include "common/graph/fatal_error.hpp"
#include "grafwin/window/object_lists.hpp"

#include <optional>

/// The sections that several kinds of graph file have. A stored pointer only tells whether its record is there.
namespace nuv::grafwin {

/// Refuses a file that does not meet a condition.
inline void require_valid(bool condition) {
    if (!condition)
        fatal_error(ErrorNumber::InvalidFile);
}

/// Refuses a file with a block that no graph can have had, for it is larger than all of a graph's memory.
inline void require_block_size(std::size_t bytes) {
    require_valid(bytes < machine::shared_block_size);
}

/// Makes sure that a text from a file ends with a NUL.
template <std::size_t Size>
void end_text(FixedText<Size>& text) {
    text.chars.back() = '\0';
}

/// Reads records from a file into an arena.
class GraphReader : public ByteReader {
public:
    GraphReader(std::string_view contents, Arena& graph_arena) : ByteReader(contents), arena(graph_arena) {}

    /// The next `count` records, at the arena's high end.
    template <Stored T>
    FarPtr<T> read_high(int count) {
        require_block_size(count * sizeof(T));
        const FarPtr<T> block = arena.add_high(T{}, count);
        read_array(deref(block, count));
        return block;
    }

    Arena& arena;
    /// These two wait here until everything else has its place.
    PageOptions page_options{};
    std::optional<ColourPatternTable> colour_patterns;
};

/// The eleven titles.
void write_titles(ByteWriter& out, const SharedRecord& record);
void read_titles(GraphReader& in, SharedRecord& record);

/// The page options and the colour patterns.
void write_print_settings(ByteWriter& out, const SharedRecord& record);
void read_print_settings(GraphReader& in);
void read_page_options(GraphReader& in);

/// A label table for each pointer that is set.
void write_label_tables(ByteWriter& out, std::span<const FarPtr<AxisDescTable>> tables);
void read_label_tables(GraphReader& in, std::span<FarPtr<AxisDescTable>> tables);

/// The number of cases and, unless that is 0, their bits.
void write_case_bits(ByteWriter& out, const CaseBitSet& set);
CaseBitSet read_case_bits(GraphReader& in);

/// A fit's record and its formula, each behind a byte that tells whether it is there.
template <class Fit>
void write_fit_parts(ByteWriter& out, const Fit& fit) {
    const Flag has_record = fit.has_record && fit.record;
    out.write(has_record);
    if (has_record)
        out.write(deref(fit.record));
    out.write(fit.function_length);
    if (fit.function_length > 0)
        out.write(deref(fit.function));
}

template <class Fit>
void read_fit_parts(GraphReader& in, Fit& fit) {
    in.read(fit.has_record);
    fit.record = fit.has_record ? in.arena.add_low(in.read<FitRecord>()) : FarPtr<FitRecord>{};
    const UserFunctionText function = in.read<Flag>() ? in.read<UserFunctionText>().str() : "";
    fit.function = in.arena.add_low(function);
    fit.function_length = static_cast<u8>(function.view().size());
    require_valid(fit.type <= FitType::Custom);
}

/// As many drawing objects as the record counts.
void write_draw_objects(ByteWriter& out, SharedRecord& record);
void read_draw_objects(GraphReader& in, SharedRecord& record);

/// Checks a drawing object from a file and appends it.
void add_draw_object(Arena& arena, SharedRecord& record, DrawObject object);

/// As many embedded graphs as the record counts.
void write_embedded_graphs(ByteWriter& out, SharedRecord& record);
void read_embedded_graphs(GraphReader& in, SharedRecord& record);

} // namespace nuv::grafwin
