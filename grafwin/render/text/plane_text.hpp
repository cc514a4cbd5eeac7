#pragma once

#include "grafwin/render/text/text_layer.hpp"

/// Texts that lie in a plane of a 3D graph.
namespace nuv::grafwin {

/// A point in the graph's world: x, y and z.
using WorldPoint = std::array<double, 3>;

/// A plane parallel to two of the world's axes, which are numbered 0..2.
struct TextPlane {
    WorldPoint base;  ///< The text's anchor.
    int along_axis;   ///< What a horizontal text runs along.
    int up_axis;      ///< What its letters stand up along.
    int up_sign = 1;  ///< -1 when they stand towards that axis's lower values.
    WorldPoint scale; ///< The world units that a device unit of text takes along each axis.
};

/// Where a point of the world appears on the device.
using WorldProjection = std::function<RealPoint(const WorldPoint&)>;

/// Draws a text in perspective, in the current style and alignment. A text that would be seen from behind, and so come
/// out mirrored, runs the other way along its plane; the texts after it start from that side. A plane seen edge on
/// shows nothing.
void gtext_draw_3d(TextLayer& layer, const TextPlane& plane, std::string_view text, const WorldProjection& project);

} // namespace nuv::grafwin
