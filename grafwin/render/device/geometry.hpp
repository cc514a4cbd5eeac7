#pragma once

#include "platform/kit/types.hpp"

#include <algorithm>
#include <array>
#include <span>

/// Places on a device: square units, (0, 0) at the lower left, y upwards.
namespace nuv::grafwin {

using kit::Ellipse;
using kit::Point;
using kit::Rect;
using kit::Sweep;

/// The largest coordinate of any device.
constexpr int max_coordinate = 32767;

/// A width and a height in device units.
struct Size {
    int width = 0, height = 0;
};

/// A place, or a displacement, that is not yet rounded to device units.
struct RealPoint {
    double x = 0, y = 0;
};

/// Room on the four sides of a rectangle.
struct Margins {
    int left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Margins all(int room) { return {room, room, room, room}; }
};

/// A box that may be turned: lower left, upper left, upper right and lower right corner, as seen along a text.
using Quad = std::array<Point, 4>;

/// Truncates a value and cuts it to 0..32767. What is not a number gives 0.
constexpr int float_to_device(double value) {
    return value > 0 ? static_cast<int>(std::min<double>(value, max_coordinate)) : 0;
}

/// Truncates a displacement, or a coordinate that may lie off the device. The result is safe to add to others.
constexpr int float_to_offset(double value) {
    constexpr double limit = 1 << 20;
    return value == value ? static_cast<int>(std::clamp(value, -limit, limit)) : 0;
}

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Point midpoint(Point a, Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

constexpr int width_of(Rect rect) {
    return rect.x2 - rect.x1;
}
constexpr int height_of(Rect rect) {
    return rect.y2 - rect.y1;
}
constexpr Point centre_of(Rect rect) {
    return midpoint({rect.x1, rect.y1}, {rect.x2, rect.y2});
}
constexpr Quad corners_of(Rect rect) {
    return {{{rect.x1, rect.y1}, {rect.x1, rect.y2}, {rect.x2, rect.y2}, {rect.x2, rect.y1}}};
}

/// The rectangle with two opposite corners.
constexpr Rect rect_between(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// The smallest rectangle that holds two others.
constexpr Rect united(Rect a, Rect b) {
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

/// The smallest rectangle that holds some points, of which there is at least one.
constexpr Rect bounds_of(std::span<const Point> points) {
    Rect bounds = rect_between(points.front(), points.front());
    for (const Point point : points)
        bounds = united(bounds, rect_between(point, point));
    return bounds;
}

/// Whether one rectangle lies wholly within another.
constexpr bool lies_within(Rect inner, Rect outer) {
    return united(inner, outer) == outer;
}

/// The point of a rectangle that is nearest to another point.
constexpr Point nearest_within(Point point, Rect rect) {
    return {std::max(rect.x1, std::min(point.x, rect.x2)), std::max(rect.y1, std::min(point.y, rect.y2))};
}

/// Whether a rectangle has no width or no height, or is turned inside out.
constexpr bool is_empty(Rect rect) {
    return rect.x1 >= rect.x2 || rect.y1 >= rect.y2;
}

/// The rectangle with its sides moved inwards; negative margins move them outwards.
constexpr Rect inset(Rect rect, Margins by) {
    return {rect.x1 + by.left, rect.y1 + by.bottom, rect.x2 - by.right, rect.y2 - by.top};
}
constexpr Rect inset(Rect rect, int by) {
    return inset(rect, Margins::all(by));
}
constexpr Rect inset(Rect rect, Size by) {
    return inset(rect, Margins{by.width, by.height, by.width, by.height});
}

constexpr Rect moved(Rect rect, Point by) {
    return {rect.x1 + by.x, rect.y1 + by.y, rect.x2 + by.x, rect.y2 + by.y};
}

} // namespace nuv::grafwin
