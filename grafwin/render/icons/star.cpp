#include "grafwin/render/icons/icon.hpp"

#include <cmath>

namespace nuv::grafwin {

std::vector<Point> star_corners(const Icon& icon) {
    const double half_width = width_of(icon.box) / 2.0;
    const double half_height = height_of(icon.box) / 2.0;
    std::vector<Point> corners;
    for (int index = 0; index < icon.count(); ++index) {
        const RealPoint ray = icon.ray(index);
        double longest = std::hypot(ray.x * half_width, ray.y * half_height);
        // In a box that is far from square, a slanting ray of that length would reach into the next icon.
        if (std::abs(ray.x) * longest > half_width)
            longest = half_width / std::abs(ray.x);
        if (std::abs(ray.y) * longest > half_height)
            longest = half_height / std::abs(ray.y);
        corners.push_back(icon.towards(ray, icon.values[index].share * longest));
    }
    return corners;
}

void gmv_icon_star(const Icon& icon) {
    const std::vector<Point> corners = star_corners(icon);
    for (const Point corner : corners)
        icon.canvas.device.line(icon.centre(), corner);
    icon.draw_outline(corners);
}

} // namespace nuv::grafwin
