/*
 * Finds the shared record from a command-line argument that spells a block's segment, and lays out
 * the fixed objects at the start of that block's arena.
 */
#include "common/graph/shared_arena.hpp"

namespace nuv {

FarPtr<SharedBlock> decode_block_segment(std::string_view argument) {
    constexpr std::size_t digit_count = 4;
    if (argument.size() < digit_count)
        return {};
    std::uint16_t segment = 0;
    // The letters A to P stand for 0 to 15, highest digit first: BCDE gives 0x1234. Text after the
    // fourth letter is ignored.
    for (const char letter : argument.substr(0, digit_count))
        segment = static_cast<std::uint16_t>(segment * 16 + (letter - 'A'));
    return {.offset = std::uint16_t{0}, .segment = segment};
}

FarPtr<SharedRecord> decode_block_argument(std::string_view argument) {
    return areas_of(decode_block_segment(argument)).arena.as<SharedRecord>();
}

SharedRecord* find_shared_record(machine::Arguments arguments) {
    return arguments.empty() ? nullptr : try_deref(decode_block_argument(arguments.front()));
}

SharedArena lay_out_shared_arena(FarPtr<u8> start) {
    SharedArena shared{.arena = Arena(start, sizeof(SharedBlock::arena))};
    // The order of these allocations fixes where each object lies, so it must not change.
    shared.record = shared.arena.alloc_low<SharedRecord>();
    shared.screen_colours = shared.arena.alloc_low<ScreenColours>();
    shared.graph_file_name = shared.arena.alloc_low<GraphFileName>();
    return shared;
}

} // namespace nuv
