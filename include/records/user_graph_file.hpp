#pragma once

#include "codes/graph_number.hpp"
#include "records/fields.hpp"

namespace nuv {

/// A file "U_GRAPH.n": this head, then the blocks of the options that the graph can offer in the order of their
/// numbers, as OptionValues holds them, and then one pad byte.
struct UserGraphFile {
    PaddedText<4> magic = "NUV ";
    le::i16 kind = 9871;
    le::i16 version = 0;
    le::i16 file_length = 0;
    GraphType graph_type = GraphType::Basic;
    std::uint8_t subtype = 1;
    PaddedText<40> name = "";
};
static_assert(sizeof(UserGraphFile) == 52 && offsetof(UserGraphFile, name) == 12);

} // namespace nuv
