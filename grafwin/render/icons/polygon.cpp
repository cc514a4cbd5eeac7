#include "grafwin/render/icons/icon.hpp"

namespace nuv::grafwin {

void gmv_icon_polygon(const Icon& icon) {
    const std::vector<Point> corners = star_corners(icon);
    if (corners.size() >= 3)
        icon.canvas.device.fill_area(corners);
    icon.draw_outline(corners);
}

} // namespace nuv::grafwin
