#pragma once

#include "records/axes.hpp"

namespace nuv::editors {

/// Whether an axis marks or labels more steps than the graph window draws. The scale's step must be positive.
inline bool has_too_many_ticks(const AxisStyle& axis, const ScaleRecord& scale) {
    constexpr double most_steps = 999;
    const bool marked = axis.major_kind != TickKind::Off || axis.values_mode != ValuesMode::Off;
    return marked && (double{scale.max} - scale.min) / scale.step > most_steps;
}

} // namespace nuv::editors
