#pragma once

#include "grafwin/render/device/geometry.hpp"
#include "grafwin/render/space/geometry/box.hpp"

#include <limits>

/// From space to the view plane, and from there to the device.
namespace nuv::grafwin {

constexpr RealPoint operator+(RealPoint a, RealPoint b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr RealPoint operator-(RealPoint a, RealPoint b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr RealPoint operator*(double factor, RealPoint a) {
    return {factor * a.x, factor * a.y};
}
constexpr double cross(RealPoint a, RealPoint b) {
    return a.x * b.y - a.y * b.x;
}

/// The frame of an eye that looks at the origin, with Z upwards: the directions to the right of the picture, up it and
/// into it, and the eye's distance from the origin.
struct ViewMatrix {
    Vec3 right, up, ahead;
    double distance;
};
ViewMatrix g3d_view_matrix(Vec3 eye);

/// An eye that looks at the origin. The view plane passes through the origin.
class Camera {
public:
    explicit Camera(Vec3 eye) : view_(g3d_view_matrix(eye)) {}

    /// A point in the eye's frame: to the right, up, and how far beyond the view plane it lies.
    Vec3 transform_point(Vec3 point) const;
    /// Where a point appears on the view plane. One that is not ahead of the eye counts as just ahead of it.
    RealPoint project_plane(Vec3 point) const;

private:
    ViewMatrix view_;
};

/// The smallest rectangle of the view plane round some points.
struct Rect2 {
    static constexpr double far = std::numeric_limits<double>::max();
    RealPoint low{far, far}, high{-far, -far};

    void include(RealPoint point);
};

/// Where the corners of a box appear on the view plane.
Rect2 g3d_box_bounds(const Camera& camera, const Box& box);

/// The square in the middle of a rectangle, as large as fits.
Rect g3d_square_rect(Rect rect);

/// Shows a part of the view plane on the device.
class Viewport {
public:
    /// The device units per unit of the view plane.
    double scale() const { return scale_; }
    RealPoint to_real(RealPoint point) const { return {origin_.x + point.x * scale_, origin_.y + point.y * scale_}; }
    /// The device coordinates of a place on the view plane.
    int project_x(double u) const { return float_to_offset(origin_.x + u * scale_); }
    int project_y(double v) const { return float_to_offset(origin_.y + v * scale_); }
    Point to_device(RealPoint point) const { return {project_x(point.x), project_y(point.y)}; }

private:
    friend Viewport g3d_set_window(const Rect2& window, Rect rect);
    Viewport(double scale, RealPoint origin) : scale_(scale), origin_(origin) {}

    double scale_;
    RealPoint origin_;
};

/// Shows a part of the view plane in the middle of a device rectangle, as large as its proportions allow.
Viewport g3d_set_window(const Rect2& window, Rect rect);

} // namespace nuv::grafwin
