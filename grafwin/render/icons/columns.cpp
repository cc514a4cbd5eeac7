#include "grafwin/render/icons/icon.hpp"

namespace nuv::grafwin {

/// A column stands in the middle of each fourth of the width that its slot has.
void gmv_icon_columns(const Icon& icon) {
    const int half_width = icon.size.width / (4 * icon.shown);
    for (int slot = 0; slot < std::ssize(icon.slots); ++slot)
        if (icon.slots[slot]) {
            const int middle = half_width * (4 * slot + 2) + icon.corner.x;
            icon.canvas.device.box(
                rect_between({middle - half_width, icon.code_y(slot)}, {middle + half_width, icon.corner.y}));
        }
    icon.draw_base_line();
}

} // namespace nuv::grafwin
