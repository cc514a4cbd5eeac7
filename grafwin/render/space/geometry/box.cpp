/*
 * Finds a box's corners, the faces and edges that an eye sees, and the octant it looks from. The
 * bits of a corner's number choose between the low and the high side in the first two tasks. The
 * octant joins a quadrant with a test of slope.
 */
#include "grafwin/render/space/geometry/box.hpp"

#include <algorithm>

namespace nuv::grafwin {
namespace {

int quadrant_of(Vec3 eye) {
    // A half-axis belongs to the quadrant that begins there: an eye at (0, -5) gives 1 and one at
    // (5, 0) gives 2.
    if (eye.x >= 0 && eye.y < 0)
        return 1;
    if (eye.x > 0 && eye.y >= 0)
        return 2;
    return eye.y > 0 ? 3 : 0;
}

} // namespace

Vec3 Box::corner(int number) const {
    Vec3 point;
    for (const Axis3D axis : all_axes_3d)
        point[axis] = at_maximum(number, axis) ? high[axis] : low[axis];
    return point;
}

std::array<Vec3, Box::corner_count> Box::corners() const {
    std::array<Vec3, corner_count> all;
    for (int number = 0; number < corner_count; ++number)
        all[number] = corner(number);
    return all;
}

bool Box::shows(Axis3D normal, int corner, Vec3 eye) const {
    // An eye exactly in the plane of a face does not see it.
    return at_maximum(corner, normal) ? eye[normal] > high[normal] : eye[normal] < low[normal];
}

bool Box::shows_edge(int corner, Axis3D axis, Vec3 eye) const {
    return std::ranges::any_of(all_axes_3d,
                               [&](Axis3D normal) { return normal != axis && shows(normal, corner, eye); });
}

int ViewOctant::number() const {
    const Axis3D head_on = quadrant % 2 == 0 ? Axis3D::Y : Axis3D::X;
    return quadrant + (across == head_on ? 0 : 4);
}

ViewOctant g3d_view_octant(Vec3 eye, const Box& box) {
    constexpr double head_on_slope = 0.4;
    if (eye.x == 0 && eye.y == 0)
        return {};

    // A quadrant begins with the eye on one axis and ends with it on the other.
    const int quadrant = quadrant_of(eye);
    const Axis3D first = quadrant % 2 == 0 ? Axis3D::X : Axis3D::Y;
    const Axis3D second = quadrant % 2 == 0 ? Axis3D::Y : Axis3D::X;
    // With a box from -1 to 1, an eye at (-10, -2) is head on, as 2 + 1 <= 0.4 * (10 - 1), while
    // one at (-10, -12) is not.
    const bool head_on =
        std::abs(eye[second]) + box.high[second] <= head_on_slope * (std::abs(eye[first]) - box.high[first]);
    return {.quadrant = quadrant, .across = head_on ? second : first};
}

} // namespace nuv::grafwin
