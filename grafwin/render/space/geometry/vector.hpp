#pragma once

#include "codes/axes.hpp"

#include <cmath>

namespace nuv::grafwin {

/// A point or a direction in space.
struct Vec3 {
    double x = 0, y = 0, z = 0;

    constexpr double& operator[](Axis3D axis) { return axis == Axis3D::X ? x : axis == Axis3D::Y ? y : z; }
    constexpr double operator[](Axis3D axis) const { return axis == Axis3D::X ? x : axis == Axis3D::Y ? y : z; }
    bool operator==(const Vec3&) const = default;

    /// A copy with one component replaced.
    constexpr Vec3 with(Axis3D axis, double value) const {
        Vec3 copy = *this;
        copy[axis] = value;
        return copy;
    }
};

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vec3 operator*(double factor, Vec3 a) {
    return {factor * a.x, factor * a.y, factor * a.z};
}
constexpr double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec3 a) {
    return std::sqrt(dot(a, a));
}

/// A displacement along one axis.
constexpr Vec3 along(Axis3D axis, double distance) {
    return Vec3{}.with(axis, distance);
}

/// Positive when p, q and r run counter-clockwise as seen from `eye`, negative when they run clockwise.
constexpr double g3d_plane_side(Vec3 p, Vec3 q, Vec3 r, Vec3 eye) {
    return dot(eye - p, cross(q - p, r - p));
}

/// A point in a frame that is turned about a unit axis through the origin, by the right-hand rule. The point itself
/// turns the other way.
inline Vec3 rotated_about(Vec3 axis, double radians, Vec3 point) {
    const double turn = -radians;
    const double cos = std::cos(turn);
    return cos * point + std::sin(turn) * cross(axis, point) + (1 - cos) * dot(axis, point) * axis;
}

} // namespace nuv::grafwin
