#include "grafwin/render/text/plane_text.hpp"

#include "grafwin/render/device/angles.hpp"

namespace nuv::grafwin {
namespace {

int angle_of(Heading direction) {
    const int turns = static_cast<int>(direction) % 4;
    return turns * quarter_turn + (direction < Heading::UpRight ? 0 : quarter_turn / 2);
}

bool is_mirrored(const TextPlacement& place, double probe) {
    const RealPoint origin = place({}), right = place({probe, 0}), up = place({0, probe});
    return (right.x - origin.x) * (up.y - origin.y) < (right.y - origin.y) * (up.x - origin.x);
}

} // namespace

void gtext_draw_3d(TextLayer& layer, const TextPlane& plane, std::string_view text, const WorldProjection& project) {
    const RealPoint direction = direction_of(angle_of(layer.direction()));
    const auto placement = [&](int along_sign) -> TextPlacement {
        return [&, along_sign](RealPoint point) {
            const RealPoint in_plane = turned(point, direction);
            WorldPoint world = plane.base;
            world.at(plane.along_axis) += in_plane.x * plane.scale.at(plane.along_axis) * along_sign;
            world.at(plane.up_axis) += in_plane.y * plane.scale.at(plane.up_axis) * plane.up_sign;
            return project(world);
        };
    };
    layer.draw_mapped(text, placement(is_mirrored(placement(1), layer.height()) ? -1 : 1));
}

} // namespace nuv::grafwin
