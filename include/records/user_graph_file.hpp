#pragma once

#include "codes/graph_number.hpp"
#include "records/little_endian.hpp"

#include <cstddef>

namespace nuv {

/// The start of a file "U_GRAPH.n". The blocks of the options that the graph can offer follow in the order of their
/// numbers, as OptionValues holds them, and then one pad byte.
struct UserGraphHead {
    std::array<char, 4> magic{'N', 'U', 'V', ' '};
    le::i16 kind = 9871;
    le::i16 version = 0;
    le::i16 file_length = 0;
    GraphType graph_type = GraphType::Basic;
    std::uint8_t subtype = 1;
    std::array<char, 40> name{}; ///< Blank-padded.
};
static_assert(sizeof(UserGraphHead) == 52 && offsetof(UserGraphHead, name) == 12);

} // namespace nuv
