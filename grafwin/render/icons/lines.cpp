/*
 * Draws an icon as a broken line from one filled slot's height to the next; an empty slot is
 * passed over, and a lone value draws no line.
 */
#include "grafwin/render/icons/icon.hpp"

namespace nuv::grafwin {

void gmv_icon_lines(const Icon& icon) {
    const int half_step = icon.size.width / (2 * icon.shown);
    std::optional<Point> last;
    for (int slot = 0; slot < std::ssize(icon.slots); ++slot) {
        if (!icon.slots[slot])
            continue;
        if (!last) {
            last = Point{icon.corner.x + half_step, icon.code_y(slot)};
            continue;
        }
        const Point next{half_step * (2 * slot + 1) + icon.corner.x, icon.code_y(slot)};
        icon.canvas.device.line(*last, next);
        last = next;
    }
}

} // namespace nuv::grafwin
