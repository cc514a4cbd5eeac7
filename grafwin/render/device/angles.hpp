#pragma once

#include "grafwin/render/device/geometry.hpp"

#include <cmath>
#include <numbers>

/// Angles on a device are in tenths of a degree, counter-clockwise from 3 o'clock.
namespace nuv::grafwin {

constexpr int quarter_turn = 900;
constexpr int half_turn = 2 * quarter_turn;
constexpr int full_turn = 4 * quarter_turn;

constexpr double tenths_per_radian = half_turn / std::numbers::pi;

/// The vector of length 1 that points at an angle.
inline RealPoint direction_of(double angle) {
    return {std::cos(angle / tenths_per_radian), std::sin(angle / tenths_per_radian)};
}

/// A vector, turned by as much as a direction is turned from the x axis.
constexpr RealPoint turned(RealPoint vector, RealPoint direction) {
    return {vector.x * direction.x - vector.y * direction.y, vector.x * direction.y + vector.y * direction.x};
}

/// The nearest device point, which may lie off the device.
inline Point rounded(RealPoint point) {
    return {float_to_offset(std::round(point.x)), float_to_offset(std::round(point.y))};
}

} // namespace nuv::grafwin
