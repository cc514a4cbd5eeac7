/*
 * Turns a scale's minimum, maximum and step into tick values and the numbers written at them. The
 * setup settles the first value, step and count of each kind of tick, and the lists are worked out
 * from those on demand. Numeric labels go through the same setup, so they fall on the major ticks.
 */
#include "grafwin/render/space/axes/axis_ticks.hpp"

#include "grafwin/render/text/number_text.hpp"

#include <algorithm>
#include <cmath>

namespace nuv::grafwin {
namespace {

constexpr double tolerance_per_step = 0.025;
/// A scale of more steps than the 2D frame takes, which only damaged settings give, would be black with ticks.
constexpr double most_steps = 1000;

// Clamps before the cast, since converting a double beyond the range of int is undefined; NaN and
// infinity count as no ticks.
int count_of(double ticks) {
    constexpr double most_ticks = 5 * (most_steps + 2);
    return std::isfinite(ticks) ? static_cast<int>(std::clamp(std::trunc(ticks), 0.0, most_ticks)) : 0;
}

// Multiplies by the index instead of adding up, so rounding errors do not build up along the
// scale.
std::vector<double> march(double first, double step, int count) {
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        values.push_back(first + i * step);
    return values;
}

} // namespace

std::vector<double> AxisTicks::majors() const {
    return march(first_major, major_step, major_count);
}

std::vector<double> AxisTicks::minors() const {
    return march(first_minor, minor_step, minor_count);
}

// A step of 30 gives 3, 20 gives 4, 10 gives 5 and 2 gives 4; a positive step under 2 gives 5.
int g3d_minor_division(double step) {
    const double tolerance = tolerance_per_step * step;
    const auto multiple_of = [&](double n) { return std::fmod(step, n) < tolerance; };
    if (multiple_of(3))
        return 3;
    if (multiple_of(4))
        return 4;
    if (!multiple_of(2) || multiple_of(5))
        return 5;
    return 4;
}

AxisTicks g3d_axis_ticks_setup(const ScaleRecord& scale) {
    const double min = scale.min, max = scale.max, step = scale.step;
    // Negated as a whole, so that a NaN step is turned away too.
    if (!(step > 0 && std::isfinite(min) && std::isfinite(max) && (max - min) / step <= most_steps))
        return {};

    AxisTicks ticks{.tolerance = tolerance_per_step * step, .major_step = step};
    const int division = g3d_minor_division(step);
    ticks.minor_step = step / division;
    double minors_below = 0;
    if (scale.from_zero()) {
        ticks.first_major = std::ceil(min / step) * step;
        minors_below = std::trunc((ticks.first_major - min) / ticks.minor_step);
        ticks.first_minor = ticks.first_major - minors_below * ticks.minor_step;
    } else {
        ticks.first_major = ticks.first_minor = min;
    }
    // The tolerance keeps a last major that rounding puts just past the maximum.
    ticks.major_count = count_of((max - ticks.first_major + ticks.tolerance) / step + 1);
    if (ticks.major_count > 1)
        minors_below += ticks.major_count * division + 1;
    // From 1 to 9 in steps of 2, with majors at multiples: four majors from 2 and two minors below
    // them make 2 + 4 * 4 + 1 = 19, less 2 for going back from 10 to 9, so 17 minors.
    ticks.minor_count =
        count_of((max - (ticks.first_major + ticks.major_count * step)) / ticks.minor_step + minors_below);
    return ticks;
}

double g3d_snap_value(double value, double tolerance) {
    const double whole = std::floor(value + 0.5);
    return std::abs(value - whole) <= tolerance ? whole : value;
}

std::vector<ValueLabel> g3d_value_labels(const AxisStyle& style, const ScaleRecord& scale, const AxisDescTable* table) {
    if (style.values_mode != ValuesMode::Numeric)
        return value_labels(style, scale, table);
    const AxisTicks ticks = g3d_axis_ticks_setup(scale);
    std::vector<ValueLabel> labels;
    for (const double value : ticks.majors()) {
        // Only the text is snapped; the label keeps the unrounded value.
        const double shown = style.value_format != 0 ? g3d_snap_value(value, ticks.tolerance) : value;
        labels.push_back({value, format_axis_value(shown, style.value_format)});
    }
    return labels;
}

} // namespace nuv::grafwin
