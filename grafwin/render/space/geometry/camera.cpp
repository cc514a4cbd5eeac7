/*
 * Projects points onto a plane through the origin and fits that plane into a device rectangle.
 * g3d_view_matrix builds the eye's frame, Camera applies it with perspective, and g3d_set_window
 * turns bounds on the plane into a scale and an origin. The eye must not be at the origin, since
 * its distance is a divisor.
 */
#include "grafwin/render/space/geometry/camera.hpp"

namespace nuv::grafwin {
namespace {

/// Seen from straight above or below, Y points to the right.
Vec3 right_of(Vec3 ahead) {
    const Vec3 right = cross(ahead, along(Axis3D::Z, 1));
    return length(right) > 1e-7 ? 1 / length(right) * right : along(Axis3D::Y, 1);
}

} // namespace

ViewMatrix g3d_view_matrix(Vec3 eye) {
    const Vec3 ahead = -1 / length(eye) * eye;
    const Vec3 right = right_of(ahead);
    return {.right = right, .up = cross(right, ahead), .ahead = ahead, .distance = length(eye)};
}

Vec3 Camera::transform_point(Vec3 point) const {
    return {dot(view_.right, point), dot(view_.up, point), dot(view_.ahead, point)};
}

RealPoint Camera::project_plane(Vec3 point) const {
    constexpr double least_depth = 0.05;
    const Vec3 seen = transform_point(point);
    // A point halfway to the eye has the divisor 1 - 0.5 and appears twice as large. The least
    // depth caps the enlargement at 20 and keeps points behind the eye from flipping over.
    const double enlargement = 1 / std::max(1 + seen.z / view_.distance, least_depth);
    return {enlargement * seen.x, enlargement * seen.y};
}

void Rect2::include(RealPoint point) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
}

Rect g3d_square_rect(Rect rect) {
    const int excess = (width_of(rect) - height_of(rect)) / 2;
    // For 100 by 60 the excess is 20, cut from the left and the right. For 60 by 100 it is -20,
    // and the other branch shortens the height.
    if (excess >= 0)
        return {rect.x1 + excess, rect.y1, rect.x2 - excess, rect.y2};
    return {rect.x1, rect.y1 - excess, rect.x2, rect.y2 + excess};
}

Rect2 g3d_box_bounds(const Camera& camera, const Box& box) {
    Rect2 bounds;
    for (const Vec3 corner : box.corners())
        bounds.include(camera.project_plane(corner));
    return bounds;
}

Viewport g3d_set_window(const Rect2& window, Rect rect) {
    const double scale =
        std::min(width_of(rect) / (window.high.x - window.low.x), height_of(rect) / (window.high.y - window.low.y));
    // Solves to_real for the origin that puts the window's middle on the rectangle's middle.
    return {scale,
            {(rect.x1 + rect.x2 - (window.low.x + window.high.x) * scale) / 2,
             (rect.y1 + rect.y2 - (window.low.y + window.high.y) * scale) / 2}};
}

} // namespace nuv::grafwin
