#pragma once

#include "grafmenu/plotprep/statistics/value_range.hpp"

namespace nuv::grafmenu {

/// The ends of an axis and the step between its values.
struct AxisSpan {
    float start = 0;
    float end = 0;
    float step = 0;
};

/// Moves both ends outwards by a fraction of the width, and further where single precision would not show that.
/// An empty range counts as 0..0.
ValueRange range_widen(ValueRange range, double fraction);

/// A scale that covers the range in about eight steps or fewer, each 1, 2 or 5 times a power of ten.
/// An empty range counts as 0..0.
AxisSpan axis_nice_scale(ValueRange range);

/// The share of their range that is left free on either side of a graph's points.
inline constexpr double point_margin = 0.05;

/// The nice scale for points of that range and their margin.
inline AxisSpan scale_with_margin(ValueRange range) {
    return axis_nice_scale(range_widen(range, point_margin));
}

} // namespace nuv::grafmenu
