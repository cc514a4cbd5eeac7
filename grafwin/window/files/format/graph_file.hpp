#pragma once

#include "common/graph/arena.hpp"

#include <optional>
#include <string>

/// A graph file holds one whole graph: its records, its data, its drawing objects and its embedded graphs.
namespace nuv::grafwin {

/// The signature and the kind letter.
inline constexpr std::size_t graph_file_label_size = 5;

/// The kind of graph that a file with this beginning holds; nothing when it is no graph file.
std::optional<GraphKind> graph_file_kind(std::string_view contents);

/// The contents of the file for a graph.
std::string gfile_write(SharedRecord record);

/// Lays the graph of a file out in an empty arena, and gives `current` with that graph in place of its own.
/// The print settings of `current` must lie outside that arena.
/// Throws `FatalError`: `ReadFile` when the file ends early, `InvalidFile` when it makes no sense, and `FileMemory`
/// when the arena is too small.
SharedRecord gfile_read(std::string_view contents, const SharedRecord& current, Arena& arena);

/// The graph of a file, in memory of its own.
class PrivateGraph {
    static constexpr std::int32_t room = 2 * machine::shared_block_size;
    machine::PrivateRegion region_{room};

public:
    /// Throws as `gfile_read` does.
    PrivateGraph(std::string_view contents, const SharedRecord& current)
        : record(gfile_read(contents, current, arena)) {}

    Arena arena{region_.start().as<u8>(), room};
    SharedRecord record;
};

} // namespace nuv::grafwin
