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

constexpr Vec3 g3d_vec_add(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 g3d_vec_sub(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 g3d_vec_scale(double factor, Vec3 a) {
    return {factor * a.x, factor * a.y, factor * a.z};
}
constexpr Vec3 g3d_vec_neg(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
/// Halfway between two points.
constexpr Vec3 g3d_vec_mid(Vec3 a, Vec3 b) {
    return g3d_vec_scale(0.5, g3d_vec_add(a, b));
}
constexpr double g3d_vec_dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 g3d_vec_cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double g3d_vec_length(Vec3 a) {
    return std::sqrt(g3d_vec_dot(a, a));
}
/// The unit vector that points from one point towards another.
inline Vec3 g3d_vec_direction(Vec3 from, Vec3 to) {
    const Vec3 way = g3d_vec_sub(to, from);
    return g3d_vec_scale(1 / g3d_vec_length(way), way);
}

/// A displacement along one axis.
constexpr Vec3 along(Axis3D axis, double distance) {
    return Vec3{}.with(axis, distance);
}

/// Positive when p, q and r run counter-clockwise as seen from `eye`, negative when they run clockwise.
constexpr double g3d_plane_side(Vec3 p, Vec3 q, Vec3 r, Vec3 eye) {
    return g3d_vec_dot(g3d_vec_sub(eye, p), g3d_vec_cross(g3d_vec_sub(q, p), g3d_vec_sub(r, p)));
}

/// A point in a frame that is turned about a unit axis through the origin, by the right-hand rule. The point itself
/// turns the other way.
inline Vec3 g3d_mat_rotate_about(Vec3 axis, double radians, Vec3 point) {
    const double turn = -radians;
    const double cos = std::cos(turn);
    return g3d_vec_add(
        g3d_vec_add(g3d_vec_scale(cos, point), g3d_vec_scale(std::sin(turn), g3d_vec_cross(axis, point))),
        g3d_vec_scale((1 - cos) * g3d_vec_dot(axis, point), axis));
}

/// The same about one of the axes, which keeps that component as it is.
inline Vec3 g3d_mat_rotate_axis(Axis3D axis, double radians, Vec3 point) {
    const auto next = [](Axis3D a) { return static_cast<Axis3D>((static_cast<int>(a) + 1) % 3); };
    const Axis3D u = next(axis), w = next(u);
    const double cos = std::cos(radians), sin = std::sin(radians);
    Vec3 turned = point;
    turned[u] = cos * point[u] + sin * point[w];
    turned[w] = -sin * point[u] + cos * point[w];
    return turned;
}

} // namespace nuv::grafwin
