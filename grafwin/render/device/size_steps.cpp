/*
 * Derives the marker radius of each size step from the length of a point, with a lower bound from
 * the line widths.
 */
#include "grafwin/render/device/size_steps.hpp"

#include "grafwin/render/device/geometry.hpp"

namespace nuv::grafwin {

MarkerSizes marker_sizes(const LineWidths& widths, double point) {
    constexpr std::array<double, size_step_count> reduction{0.6, 0.8, 1, 1, 1, 1, 1, 1, 1, 1};

    MarkerSizes radii;
    for (int step = 0; step < size_step_count; ++step) {
        // At 20 units a point, step 2 gives 9 * 20 * 0.22 = 39.6, rounded to 40.
        const int nominal = float_to_device(step_points[step] * point * 0.22 * reduction[step] + 0.5);
        // A marker stays at least 1.2 line widths across, so it stands out from a thick line.
        radii.values[step] = std::max(nominal, float_to_device(0.6 * widths[step]));
    }
    return radii;
}

} // namespace nuv::grafwin
