#pragma once

#include "records/fields.hpp"

namespace nuv {

/// One point of a 2D series.
struct PointXY {
    le::f32 x, y;
};
static_assert(sizeof(PointXY) == 8);

/// What a point that is not in use holds.
inline constexpr PointXY missing_point{missing_value, missing_value};

/// Whether either coordinate is missing.
constexpr bool point_is_missing(const PointXY& point) {
    return is_missing_value(point.x) || is_missing_value(point.y);
}

/// The head of one piece of a point list; `count` points follow it. See "common/graph/point_list.hpp".
struct PointChunk {
    FarPtr<PointChunk> next;
    le::u16 count;
    le::u16 first_capacity; ///< in a list's first chunk, the capacity that the list was made with
};
static_assert(sizeof(PointChunk) == 8);

/// The bytes of a set of one bit per case. Case i is bit i % 8 of byte i / 8.
constexpr std::size_t case_bit_bytes(int case_count) {
    return case_count > 0 ? static_cast<std::size_t>(case_count - 1) / 8 + 1 : 1;
}

/// The marked cases of a graph. See "common/graph/cases.hpp".
struct CaseBitSet {
    le::u16 count; ///< 0 when the graph marks no cases
    FarPtr<u8> bits;
};
static_assert(sizeof(CaseBitSet) == 6);

} // namespace nuv
