#pragma once

#include "codes/graph_number.hpp"
#include "records/fields.hpp"

namespace nuv {

/// The start of a file "U_GRAPH.n". The blocks of the options that the graph can offer follow in the order of their
/// numbers, as OptionValues holds them, and then one pad byte.
struct UserGraphHead {
    PaddedText<4> magic = "NUV ";
    le::i16 kind = 9871;
    le::i16 version = 0;
    le::i16 file_length = 0;
    GraphType graph_type = GraphType::Basic;
    std::uint8_t subtype = 1;
    PaddedText<40> name = "";
};
static_assert(sizeof(UserGraphHead) == 52 && offsetof(UserGraphHead, name) == 12);

} // namespace nuv
