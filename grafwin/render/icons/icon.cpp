#include "grafwin/render/icons/icon.hpp"

#include <cmath>
#include <numbers>

namespace nuv::grafwin {

RealPoint Icon::ray(int index) const {
    const double from_top = 2 * std::numbers::pi * (index + 1) / count();
    return {std::sin(from_top), std::cos(from_top)};
}

Point Icon::towards(RealPoint direction, double distance) const {
    return centre() + Point{float_to_offset(direction.x * distance), float_to_offset(direction.y * distance)};
}

void Icon::draw_outline(std::vector<Point> corners) const {
    corners.push_back(corners.front());
    canvas.device.polyline(corners);
    canvas.markers.draw(styles.scatter.style, centre());
}

std::vector<Point> Icon::heights() const {
    std::vector<Point> points(values.size());
    for (int index = 0; index < count(); ++index)
        points[index] = {box.x1 + width_of(box) * (2 * index + 1) / (2 * count()),
                         box.y1 + float_to_offset(values[index].share * height_of(box))};
    return points;
}

void Icon::draw_base_line() const {
    canvas.device.line({box.x1, box.y1}, {box.x2, box.y1});
}

} // namespace nuv::grafwin
