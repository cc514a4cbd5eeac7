#include "grafwin/render/icons/icon.hpp"

namespace nuv::grafwin {

void gmv_icon_columns(const Icon& icon) {
    const int half_width = width_of(icon.box) / (4 * icon.count());
    for (const Point top : icon.heights())
        icon.canvas.device.box({top.x - half_width, icon.box.y1, top.x + half_width, top.y});
    icon.draw_base_line();
}

} // namespace nuv::grafwin
