/*
 * Compares view scales and turns the gaps of a layout from points into device units.
 */
#include "grafwin/render/device/view_scale.hpp"

#include "grafwin/render/device/geometry.hpp"

#include <cmath>

namespace nuv::grafwin {

bool ViewScale::close_to(ViewScale other) const {
    // Both directions must agree: 1 and 1.005 count as the same, 1 and 1.02 do not.
    constexpr double tolerance = 0.01;
    return std::abs(x - other.x) < tolerance && std::abs(y - other.y) < tolerance;
}

ViewLengths view_lengths_compute(double base_size, ViewScale scale) {
    const double across = base_size * scale.x, up = base_size * scale.y, mean = base_size * scale.mean();
    StepTable ticks;
    // Each step adds two points: at a mean of 20 units, step 3 gives 120 and step 0 gives 0.
    for (int step = 0; step < size_step_count; ++step)
        ticks.values[step] = float_to_device(mean * 2 * step);

    return {.gap_x4 = float_to_device(across * 4),
            .gap_y4 = float_to_device(up * 4),
            .gap_m6 = float_to_device(mean * 6),
            .gap_m8 = float_to_device(mean * 8),
            .gap_m20 = float_to_device(mean * 20),
            .gap_steps = ticks};
}

} // namespace nuv::grafwin
