#include "grafwin/render/space/geometry/camera.hpp"

namespace nuv::grafwin {
namespace {

/// Seen from straight above or below, Y points to the right.
Vec3 right_of(Vec3 ahead) {
    const Vec3 right = cross(ahead, along(Axis3D::Z, 1));
    return length(right) > 1e-7 ? normalised(right) : along(Axis3D::Y, 1);
}

} // namespace

Camera::Camera(Vec3 eye)
    : eye_(eye), ahead_(normalised(-1 * eye)), right_(right_of(ahead_)), up_(cross(right_, ahead_)),
      distance_(length(eye)) {}

RealPoint Camera::project(Vec3 point) const {
    constexpr double least_depth = 0.05;
    const double enlargement = 1 / std::max(1 + dot(ahead_, point) / distance_, least_depth);
    return {enlargement * dot(right_, point), enlargement * dot(up_, point)};
}

void ViewBounds::include(RealPoint point) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
}

bool ViewBounds::overlaps(const ViewBounds& other) const {
    return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
}

Rect g3d_square_rect(Rect rect) {
    const int excess = (width_of(rect) - height_of(rect)) / 2;
    if (excess >= 0)
        return {rect.x1 + excess, rect.y1, rect.x2 - excess, rect.y2};
    return {rect.x1, rect.y1 - excess, rect.x2, rect.y2 + excess};
}

ViewBounds g3d_box_bounds(const Camera& camera, const Box& box) {
    ViewBounds bounds;
    for (int corner = 0; corner < Box::corner_count; ++corner)
        bounds.include(camera.project(box.corner(corner)));
    return bounds;
}

Viewport::Viewport(const ViewBounds& window, Rect rect)
    : scale_(
          std::min(width_of(rect) / (window.high.x - window.low.x), height_of(rect) / (window.high.y - window.low.y))),
      origin_{(rect.x1 + rect.x2 - (window.low.x + window.high.x) * scale_) / 2,
              (rect.y1 + rect.y2 - (window.low.y + window.high.y) * scale_) / 2} {}

Point Viewport::to_device(RealPoint point) const {
    const RealPoint real = to_real(point);
    return {float_to_offset(real.x), float_to_offset(real.y)};
}

} // namespace nuv::grafwin
