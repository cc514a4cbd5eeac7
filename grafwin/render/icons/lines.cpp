#include "grafwin/render/icons/icon.hpp"

namespace nuv::grafwin {

void gmv_icon_lines(const Icon& icon) {
    const std::vector<Point> points = icon.heights();
    for (std::size_t i = 1; i < points.size(); ++i)
        icon.canvas.device.line(points[i - 1], points[i]);
    if (points.size() == 1)
        icon.canvas.markers.draw(icon.styles.scatter.style, points);
}

} // namespace nuv::grafwin
