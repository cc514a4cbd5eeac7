#include "grafwin/render/text/plane_text.hpp"

#include <cmath>
#include <numbers>

namespace nuv::grafwin {
namespace {

double radians_of(Heading direction) {
    const int number = static_cast<int>(direction);
    return (number % 4 * 2 + number / 4) * std::numbers::pi / 4;
}

bool is_mirrored(const TextPlacement& place, double probe) {
    const RealPoint origin = place({}), right = place({probe, 0}), up = place({0, probe});
    return (right.x - origin.x) * (up.y - origin.y) < (right.y - origin.y) * (up.x - origin.x);
}

} // namespace

void gtext_draw_3d(TextLayer& layer, const TextPlane& plane, std::string_view text, const WorldProjection& project) {
    const double angle = radians_of(layer.direction());
    const auto placement = [&, cos = std::cos(angle), sin = std::sin(angle)](int along_sign) -> TextPlacement {
        return [&plane, &project, cos, sin, along_sign](RealPoint point) {
            WorldPoint world = plane.base;
            world.at(plane.along_axis) +=
                (point.x * cos - point.y * sin) * plane.scale.at(plane.along_axis) * along_sign;
            world.at(plane.up_axis) += (point.x * sin + point.y * cos) * plane.scale.at(plane.up_axis) * plane.up_sign;
            return project(world);
        };
    };
    layer.draw_placed(text, placement(is_mirrored(placement(1), layer.height()) ? -1 : 1));
}

} // namespace nuv::grafwin
