#include "grafwin/render/icons/icon.hpp"

namespace nuv::grafwin {

void gmv_icon_sun(const Icon& icon) {
    std::vector<Point> corners;
    for (int index = 0; index < icon.count(); ++index) {
        icon.canvas.device.line(icon.centre(), icon.towards(icon.ray(index), icon.radius()));
        corners.push_back(icon.towards(icon.ray(index), icon.values[index].share * icon.radius()));
    }
    icon.draw_outline(corners);
}

} // namespace nuv::grafwin
