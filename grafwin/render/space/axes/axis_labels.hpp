#pragma once

#include "grafwin/render/space/scene.hpp"
#include "grafwin/render/text/plane_text.hpp"

/// The values and titles along the scales of a 3D graph. They lie in the planes of the box. In the fixed font, and
/// where the eye sees a plane nearly edge on, they face the viewer instead.
namespace nuv::grafwin {

/// Where a text in the fixed font stands on the device.
struct FlatPlace {
    Point anchor;
    HAlign horizontal;
    VAlign vertical;
};

/// A value or a title with its place.
struct AxisLabel {
    std::string text;
    TextStyle style;
    Heading heading = Heading::Right;
    std::optional<TextPlane> plane{}; ///< Its base is the text's middle. None for a text that faces the viewer.
    ViewBounds bounds{};
    std::optional<FlatPlace> flat{}; ///< Set in the fixed font, which has its own layout.
};

/// A view laid out for the fixed font.
struct FixedFontLayout {
    Viewport viewport;
    std::vector<AxisLabel> labels;
};

/// In the fixed font the box keeps its size: it fills a square in the rectangle, less the room at the square's sides
/// for the titles and the values. The values stand at their ticks, aligned away from the box, and the titles of X and
/// Y along the bottom, those of Z at the top left.
FixedFontLayout lay_fixed_font_labels_out(TextLayer& text, const SharedRecord& record, const BoxSpace& space,
                                          Rect rect);

/// Places the labels of all scales, with a device unit of text `unit` long. Each major tick gets its value, even where
/// values meet.
std::vector<AxisLabel> lay_axis_labels_out(TextLayer& text, const SharedRecord& record, const BoxSpace& space,
                                           double unit);

/// Draws what has been placed.
void draw_axis_labels(const Scene& scene, std::span<const AxisLabel> labels);

} // namespace nuv::grafwin
