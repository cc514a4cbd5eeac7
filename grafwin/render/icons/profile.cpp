#include "grafwin/render/icons/icon.hpp"

namespace nuv::grafwin {

/// The area between the heights and the base, outlined along the heights and up its two sides.
void gmv_icon_profile(const Icon& icon) {
    const int half_step = icon.size.width / (2 * icon.shown);
    std::vector<Point> area;
    for (int slot = 0; slot < std::ssize(icon.slots); ++slot)
        if (icon.slots[slot])
            area.push_back({half_step * (2 * slot + 1) + icon.corner.x, icon.code_y(slot)});
    const Point first = area.front();
    const Point last = area.back();
    area.insert(area.end(), {{last.x, icon.corner.y}, {first.x, icon.corner.y}, first});

    Device& device = icon.canvas.device;
    device.polygon({.outline = true, .fill = true}, area);
    device.line(first, {first.x, icon.corner.y});
    device.line(last, {last.x, icon.corner.y});
    icon.draw_base_line();
}

} // namespace nuv::grafwin
