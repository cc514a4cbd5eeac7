#include "grafwin/render/icons/icon.hpp"

#include <cmath>

namespace nuv::grafwin {

/// A full ray reaches the ellipse in the box: half its width at 3 o'clock and half its height at 12 o'clock.
std::vector<Point> star_corners(const Icon& icon) {
    const double a = icon.half_width();
    const double b = icon.half_height();
    std::vector<Point> corners;
    for_each_ray(icon, [&](int slot, double angle) {
        const double cos = std::cos(angle);
        const double longest = std::sqrt(cos * cos * (a * a - b * b) + b * b);
        corners.push_back(icon.towards(angle, icon.share_of(slot, longest)));
    });
    return corners;
}

void gmv_icon_star(const Icon& icon) {
    const std::vector<Point> corners = star_corners(icon);
    for (const Point corner : corners)
        icon.canvas.device.line(icon.centre(), corner);
    icon.draw_outline(corners);
}

} // namespace nuv::grafwin
