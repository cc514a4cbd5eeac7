#pragma once

#include "common/graph/arena.hpp"
#include "platform/machine/program.hpp"
#include "records/shared_block.hpp"

namespace nuv {

/// The block that a block argument names: four letters A..P, the hex digits of its paragraph. Null when the text is
/// shorter; the letters are not checked.
FarPtr<SharedBlock> decode_block_segment(std::string_view argument);

/// The shared record of that block.
FarPtr<SharedRecord> decode_block_argument(std::string_view argument);

/// The shared record that a program's command line leads to, or null.
SharedRecord* find_shared_record(machine::Arguments arguments);

/// A block's arena without a graph, and the three objects that always stand at its start.
struct SharedArena {
    Arena arena;
    FarPtr<SharedRecord> record;
    FarPtr<ScreenColours> screen_colours;
    FarPtr<GraphFileName> graph_file_name;
};

/// Lays the arena out afresh from `start`, which is `BlockAreas::arena`. The three objects keep their contents.
SharedArena lay_out_shared_arena(FarPtr<u8> start);

} // namespace nuv
