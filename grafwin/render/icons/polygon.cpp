#include "grafwin/render/icons/icon.hpp"

namespace nuv::grafwin {

/// Fewer than three corners make no area.
void gmv_icon_polygon(const Icon& icon) {
    std::vector<Point> corners = star_corners(icon);
    corners.push_back(corners.front());
    icon.canvas.device.polygon({.fill = true}, corners);
    corners.pop_back();
    icon.draw_outline(corners);
}

} // namespace nuv::grafwin
