/*
 * Maps the data of a 3D graph into a box round the origin. g3d_view_setup turns the Z limits into
 * heights, lowers the floor where contours need room, and places the eye last, because
 * box_coordinate depends on the finished limits. Afterwards place sends Z through the same
 * ZTransform, so data and limits stay in the same units.
 */
#include "grafwin/render/space/geometry/box_space.hpp"

#include <algorithm>
#include <numbers>

namespace nuv::grafwin {
namespace {

Box limits_of(const Graph3D& graph) {
    Box limits;
    for (const Axis3D axis : all_axes_3d) {
        limits.low[axis] = graph.scales[axis].min;
        limits.high[axis] = graph.scales[axis].max;
    }
    return limits;
}

double positive_or(float value, double otherwise) {
    return !is_missing_value(value) && value > 0 ? value : otherwise;
}

Box box_of(const BoxProportions& proportions) {
    // Equal halves on both sides of zero centre the box on the origin; g3d_view_octant relies on
    // this, as it reads only the high corner.
    const Vec3 half{positive_or(proportions.x, 1), positive_or(proportions.y, 1), positive_or(proportions.z, 1)};
    return {-half, half};
}

} // namespace

double g3d_z_identity(double value) {
    return value;
}

double g3d_z_ln(double value) {
    return std::log(value);
}

double g3d_z_log10(double value) {
    return std::log(value) / std::numbers::ln10;
}

// A logarithmic scale whose minimum is not positive is treated as linear, so minimum_ has a
// logarithm whenever logarithmic_ is set. That member is declared first and is ready when
// transform_ is chosen.
ZTransform::ZTransform(const Graph3D& graph)
    : logarithmic_(graph.scales[Axis3D::Z].logarithmic() && graph.scales[Axis3D::Z].min > 0),
      minimum_(graph.scales[Axis3D::Z].min), log_of_base_(graph.log_base == AxisLogBase::Ten ? std::numbers::ln10 : 1),
      transform_(!logarithmic_                        ? g3d_z_identity
                 : graph.log_base == AxisLogBase::Ten ? g3d_z_log10
                                                      : g3d_z_ln) {}

double ZTransform::height_of(double value) const {
    return transform_(logarithmic_ && value <= 0 ? minimum_ : value);
}

double ZTransform::value_of(double height) const {
    // For base 10 a height of 2 gives exp(2 * ln 10) = 100.
    return logarithmic_ ? std::exp(height * log_of_base_) : height;
}

BoxSpace g3d_view_setup(const Graph3D& graph, Vec3 view_point) {
    BoxSpace space(ZTransform(graph), limits_of(graph), box_of(graph.proportions));
    Box& world = space.world_;
    world.low.z = space.z_transform_.height_of(space.scales_.low.z);
    world.high.z = space.z_transform_.height_of(space.scales_.high.z);

    // The eye keeps its place among the data when the floor goes down.
    const Vec3 centre = 0.5 * (world.low + world.high);
    // Taken before the floor drops: with heights 0 to 10, a view point of 2 lies at height 15. A
    // drop of 10 then puts it at 1.5 in a box from -1 to 1.
    const Vec3 half = world.high - centre;
    if (graph.contour_on && graph.type == PlotType3D::Surface)
        world.low.z -= positive_or(graph.floor_drop, 0);
    for (const Axis3D axis : all_axes_3d) {
        const double placed = space.box_coordinate(axis, centre[axis] + view_point[axis] * half[axis]);
        // An axis without extent cannot place the eye, so the view point's own coordinate stands
        // in.
        space.eye_[axis] = half[axis] > 0 && std::isfinite(placed) ? placed : view_point[axis];
    }
    return space;
}

bool BoxSpace::point_in_box(Vec3 data) const {
    return std::ranges::all_of(
        all_axes_3d, [&](Axis3D axis) { return data[axis] >= scales_.low[axis] && data[axis] <= scales_.high[axis]; });
}

double BoxSpace::box_coordinate(Axis3D axis, double value) const {
    const double range = world_.high[axis] - world_.low[axis];
    // std::lerp goes on past the ends, which an eye outside the box needs. An empty range puts
    // everything in the middle.
    return range > 0 ? std::lerp(box_.low[axis], box_.high[axis], (value - world_.low[axis]) / range) : 0;
}

double BoxSpace::place(Axis3D axis, double value) const {
    return box_coordinate(axis, axis == Axis3D::Z ? z_transform_.height_of(value) : value);
}

Vec3 BoxSpace::place(Vec3 data) const {
    const Vec3 world = point_z_transformed(data);
    return {box_coordinate(Axis3D::X, world.x), box_coordinate(Axis3D::Y, world.y), box_coordinate(Axis3D::Z, world.z)};
}

double BoxSpace::level(double height) const {
    return std::clamp(box_coordinate(Axis3D::Z, height), box_.low.z, box_.high.z);
}

} // namespace nuv::grafwin
