#include "common/math/tick_step.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nuv {
namespace {

struct Limits {
    float min, max, step;
};

float to_float(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -largest, largest));
}

/// A fifth of the widened range, rounded up in its second digit.
float round_step(DataRange data) {
    const float widened = to_float((double{data.hi} - data.lo) * 1.2);
    const Decades scaled = decade_scale(widened);
    const double two_digits = std::floor(scaled.value + 0.5);
    return std::max(to_float(decade_unscale(std::ceil(two_digits / 5), scaled.exponent)),
                    std::numeric_limits<float>::min());
}

/// The first multiple of the step that lies above a value that is not negative.
float multiple_above(float value, double step) {
    double multiple = step;
    while (to_float(multiple) <= value && multiple <= std::numeric_limits<float>::max())
        multiple += step;
    return to_float(multiple);
}

/// Four to six steps from the last multiple below positive data.
Limits above_zero(DataRange data, float step) {
    double min = std::floor(double{data.lo} / step) * step;
    if (to_float(min) >= data.lo)
        min -= step;
    int steps = 4;
    while (steps < 6 && to_float(min + steps * double{step}) <= data.hi)
        ++steps;
    return {to_float(min), to_float(min + steps * double{step}), step};
}

Limits around_one_value(float value) {
    if (value == 0)
        return {-1, 1, 2};
    const double reach = std::abs(value);
    return {to_float(value - reach), to_float(value + reach), to_float(2 * reach)};
}

Limits linear_limits(DataRange data) {
    if (data.lo >= data.hi)
        return around_one_value(data.lo);
    const float step = round_step(data);
    if (data.lo > 0)
        return above_zero(data, step);
    if (data.hi < 0) {
        const Limits mirrored = above_zero({-data.hi, -data.lo}, step);
        return {-mirrored.max, 0 - mirrored.min, step}; // a plain minus would make a maximum of -0
    }
    return {-multiple_above(-data.lo, step), multiple_above(data.hi, step), step};
}

/// The largest power of ten, at most 1, that is below the data and not above the step.
float logarithmic_minimum(float lo, float step) {
    double power = 1;
    while (to_float(power) > step || to_float(power) >= lo)
        power /= 10;
    return std::max(to_float(power), std::numeric_limits<float>::denorm_min());
}

} // namespace

Decades decade_scale(float x) {
    const int exponent = static_cast<int>(2 - std::ceil(std::log10(double{x})));
    return {to_float(x * std::pow(10.0, exponent)), exponent};
}

double decade_unscale(double y, int exponent) {
    return y / std::pow(10.0, exponent);
}

bool choose_tick_step(ScaleRecord& scale, DataRange data) {
    data = {std::isnan(data.lo) ? 0 : to_float(data.lo), std::isnan(data.hi) ? 0 : to_float(data.hi)};
    Limits limits = linear_limits(data);
    if (scale.logarithmic() && limits.min <= 0) {
        if (data.lo <= 0)
            return false;
        limits.min = logarithmic_minimum(data.lo, limits.step);
    }
    if (limits.min == limits.max)
        limits = {limits.min - 50, limits.max + 50, 25};
    scale.min = limits.min;
    scale.max = limits.max;
    scale.step = limits.step;
    return true;
}

} // namespace nuv
