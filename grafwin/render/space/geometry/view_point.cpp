#include "grafwin/render/space/geometry/view_point.hpp"

#include <numbers>

namespace nuv::grafwin {
namespace {

constexpr Vec3 usual_view_point{-10, -12, 10};
constexpr double nearest = 2;
/// Far beyond the distance at which perspective ceases to show.
constexpr double furthest = 1e5;

struct Stride {
    double angle, nearer, further;
};
constexpr Stride fine_stride{.angle = std::numbers::pi / 32, .nearer = 0.7, .further = 1.4};
constexpr Stride coarse_stride{.angle = std::numbers::pi / 8, .nearer = 0.5, .further = 2};

/// The level axis about which the eye rises.
Vec3 tilt_axis(Vec3 eye) {
    constexpr double nearly_overhead = 0.05;
    const Vec3 axis = cross(eye, along(Axis3D::Z, 1));
    return length(axis) < nearly_overhead ? along(Axis3D::Y, 1) : 1 / length(axis) * axis;
}

} // namespace

Vec3 view_point_of(const Graph3D& graph) {
    const Vec3 stored{graph.view_point.x, graph.view_point.y, graph.view_point.z};
    return std::isfinite(length(stored)) && length(stored) > nearest ? stored : usual_view_point;
}

Vec3 moved_eye(Vec3 eye, EyeMove move, EyePace pace) {
    // What is stored is rounded to single precision, and must still be beyond the limit then.
    constexpr double safely_beyond = nearest * 1.0001;
    const Stride stride = pace == EyePace::Fine ? fine_stride : coarse_stride;
    switch (move) {
    case EyeMove::Up: return rotated_about(tilt_axis(eye), -stride.angle, eye);
    case EyeMove::Down: return rotated_about(tilt_axis(eye), stride.angle, eye);
    case EyeMove::Left: return rotated_about(along(Axis3D::Z, 1), stride.angle, eye);
    case EyeMove::Right: return rotated_about(along(Axis3D::Z, 1), -stride.angle, eye);
    case EyeMove::Nearer: return length(eye) * stride.nearer > safely_beyond ? stride.nearer * eye : eye;
    case EyeMove::Further: break;
    }
    return length(eye) * stride.further <= furthest ? stride.further * eye : eye;
}

} // namespace nuv::grafwin
