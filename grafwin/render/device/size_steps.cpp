#include "grafwin/render/device/size_steps.hpp"

#include "grafwin/render/device/geometry.hpp"

namespace nuv::grafwin {

TextSizeSteps dev_compute_text_sizes(const kit::DeviceInfo& device, double point) {
    constexpr int thinnest_line = 20;
    constexpr std::array<double, size_step_count> increments{0, 0.75, 1.5, 2.25, 3, 4, 5, 6, 7, 9};

    const int first = float_to_device(std::max<double>(point * 0.7, std::max(device.min_line_width, thinnest_line)));
    const double widest = std::min<double>(point * 9, device.max_line_width);
    const double increment = std::max(0.0, (widest - first) / 9 + 0.5);

    TextSizeSteps widths;
    for (int step = 0; step < size_step_count; ++step)
        widths.values[step] = float_to_device(first + 0.5 + increments[step] * increment);
    return widths;
}

MarkerSizes marker_sizes(const TextSizeSteps& widths, double point) {
    constexpr std::array<double, size_step_count> reduction{0.6, 0.8, 1, 1, 1, 1, 1, 1, 1, 1};

    MarkerSizes radii;
    for (int step = 0; step < size_step_count; ++step) {
        const int nominal = float_to_device(step_points[step] * point * 0.22 * reduction[step] + 0.5);
        radii.values[step] = std::max(nominal, float_to_device(0.6 * widths[step]));
    }
    return radii;
}

} // namespace nuv::grafwin
