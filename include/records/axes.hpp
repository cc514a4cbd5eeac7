#pragma once

#include "codes/axes.hpp"
#include "records/styles.hpp"

namespace nuv {

/// How one axis maps values to lengths.
struct ScaleRecord {
    ScaleType type;
    ScalingMode mode;
    le::f32 min, max, step;

    constexpr bool automatic() const { return mode < ScalingMode::ManualFromZero; }
    constexpr bool from_zero() const {
        return mode == ScalingMode::AutoFromZero || mode == ScalingMode::ManualFromZero;
    }
    constexpr bool logarithmic() const { return type == ScaleType::Logarithm; }
};
static_assert(sizeof(ScaleRecord) == 14 && offsetof(ScaleRecord, step) == 10);

/// How one axis looks.
struct AxisStyle {
    Flag line_on; ///< 2D only; a 3D graph has `Graph3D::edges`
    Pen line;
    ValuesMode values_mode;
    Reserved<2> reserved1;
    TextStyle value_style; ///< a 2D graph writes all values in the style of the lower X axis
    TickKind major_kind;
    TickKind minor_kind;
    u8 major_size; ///< size step
    u8 minor_size;
    u8 value_format; ///< 0 for the general format, else 10 * width + decimals
    Reserved<1> reserved2;
};
static_assert(sizeof(AxisStyle) == 14 && offsetof(AxisStyle, value_style) == 6 &&
              offsetof(AxisStyle, value_format) == 12);

/// The texts that stand along an axis in `ValuesMode::Text`. A row whose coordinate is missing is unused.
struct AxisDescTable {
    static constexpr std::size_t row_count = 50;

    std::array<FixedText<21>, row_count> labels;
    std::array<le::f32, row_count> coordinates;
};
static_assert(sizeof(AxisDescTable) == 1250 && offsetof(AxisDescTable, coordinates) == 1050);

} // namespace nuv
