/*
 * Draws each ray at the full radius, then joins the points at each value's share of that radius
 * into one outline.
 */
#include "grafwin/render/icons/icon.hpp"

namespace nuv::grafwin {

void gmv_icon_sun(const Icon& icon) {
    std::vector<Point> corners;
    for_each_ray(icon, [&](int slot, double angle) {
        icon.canvas.device.line(icon.centre(), icon.towards(angle, icon.radius()));
        corners.push_back(icon.towards(angle, icon.share_of(slot, icon.radius())));
    });
    icon.draw_outline(corners);
}

} // namespace nuv::grafwin
