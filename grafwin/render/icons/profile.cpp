#include "grafwin/render/icons/icon.hpp"

namespace nuv::grafwin {

void gmv_icon_profile(const Icon& icon) {
    std::vector<Point> outline = icon.heights();
    outline.insert(outline.begin(), {outline.front().x, icon.box.y1});
    outline.push_back({outline.back().x, icon.box.y1});
    icon.canvas.device.fill_area(outline);
    icon.canvas.device.polyline(outline);
    icon.draw_base_line();
}

} // namespace nuv::grafwin
