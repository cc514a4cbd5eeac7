#include "grafwin/render/text/plane_text.hpp"

#include "grafwin/render/device/angles.hpp"

namespace nuv::grafwin {
namespace {

int angle_of(Heading direction) {
    const int turns = static_cast<int>(direction) % 4;
    return turns * quarter_turn + (direction < Heading::UpRight ? 0 : quarter_turn / 2);
}

/// How a text in a plane is seen.
enum class View { Forwards, FromBehind, EdgeOn };

/// Lays a text out character by character. A character's base line, mapped onto the device, gives the angle it is drawn
/// at; turned back by that angle, its base line must run forwards and the line up its middle point up. A character
/// for which either points back is seen from behind; one that has no length or no height is not seen.
View view_of(const TextLayer& layer, std::string_view text, const TextPlacement& place) {
    bool seen = false;
    const std::vector<double> stops = layer.pen_stops(text);
    const auto [bottom, base_line, top] = layer.line_levels();
    for (std::size_t at = 0; at < text.size(); ++at) {
        const double middle = (stops[at] + stops[at + 1]) / 2;
        const RealPoint start = place({stops[at], base_line}), end = place({stops[at + 1], base_line});
        const RealPoint foot = place({middle, bottom}), head = place({middle, top});
        const int angle = float_to_offset(std::atan2(end.y - start.y, end.x - start.x) * tenths_per_radian);
        const RealPoint back = direction_of(-angle);
        const RealPoint base = turned({end.x - start.x, end.y - start.y}, back);
        const RealPoint upright = turned({head.x - foot.x, head.y - foot.y}, back);
        if (base.x < 0 || upright.y < 0)
            return View::FromBehind;
        seen = seen || (base.x > 0 && upright.y > 0);
    }
    return seen ? View::Forwards : View::EdgeOn;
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
    // A text that would be seen from behind runs the other way along its plane, and so do the texts after it, until
    // one of them has to turn back. Two tries at most.
    for (int tries = 0; tries < 2; ++tries, layer.flip_plane_sign()) {
        const TextPlacement place = placement(layer.plane_sign());
        switch (view_of(layer, text, place)) {
        case View::Forwards: return layer.draw_mapped(text, place);
        case View::EdgeOn: return;
        case View::FromBehind: break;
        }
    }
}

} // namespace nuv::grafwin
