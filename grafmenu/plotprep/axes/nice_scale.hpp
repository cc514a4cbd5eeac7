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

} // namespace nuv::grafmenu
