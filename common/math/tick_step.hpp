#pragma once

#include "records/axes.hpp"

namespace nuv {

/// The smallest and the largest of some values.
struct DataRange {
    float lo;
    float hi;
};

/// Gives a scale round limits outside the data, and a step of two digits that makes about five intervals.
/// False, with the scale unchanged, when it is logarithmic and the data are not all positive.
[[nodiscard]] bool choose_tick_step(ScaleRecord& scale, DataRange data);

} // namespace nuv
