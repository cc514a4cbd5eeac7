#pragma once

#include "records/axes.hpp"

namespace nuv {

/// The smallest and the largest of some values.
struct DataRange {
    float lo;
    float hi;
};

/// A positive number brought by whole decades into (10, 100], and the power of ten it was multiplied by.
struct Decades {
    float value;
    int exponent;
};

/// 316 gives 31.6 and -1; 0.05 gives 50 and 3.
Decades decade_scale(float x);
/// The inverse of `decade_scale` for the same exponent.
double decade_unscale(double y, int exponent);

/// Gives a scale round limits outside the data, and a step of two digits that makes about five intervals.
/// False, with the scale unchanged, when it is logarithmic and the data are not all positive.
[[nodiscard]] bool choose_tick_step(ScaleRecord& scale, DataRange data);

} // namespace nuv
