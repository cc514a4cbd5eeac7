#pragma once

#include "grafwin/render/space/view_state.hpp"
#include "grafwin/render/text/plane_text.hpp"

/// The values and titles along the scales of a 3D graph. In a stroke font they lie in the planes of the box, and the
/// view takes in the box widened to make room for them; in the fixed font they face the viewer, and the box keeps its
/// size.
namespace nuv::grafwin {

/// Where a text in the fixed font stands on the device.
struct FlatPlace {
    Point anchor;
    HAlign horizontal;
    VAlign vertical;
};

/// A value or a title with its place: in a plane of the box, or on the device.
struct AxisLabel {
    std::string text;
    TextStyle style;
    std::optional<TextPlane> plane{}; ///< Its base is the text's middle.
    std::optional<FlatPlace> flat{};  ///< Set in the fixed font.
};

/// What the eye's octant decides for the labels: the side of the box that each axis' values and titles lie at.
struct LabelSides {
    ViewOctant octant;
    /// For X, Y and Z: whether they lie at the maximum of the axis across the scale, and not at its minimum.
    std::array<bool, 3> at_maximum{};

    /// The axis along which the labels of an axis lie beside its scale.
    Axis3D offset_axis(Axis3D axis) const;
};
LabelSides g3d_choose_view_octant(Vec3 eye, const Box& box);

/// A view laid out for a stroke font.
struct LabelBox {
    Box box; ///< The axis box, widened in X and Y by the room that the labels take.
    std::vector<AxisLabel> labels;
};

/// The labels of the scales in a stroke font, each major tick with its value even where values meet, and the titles
/// of each axis beyond them. The box widens at each side by the deepest labels there. Text sizes are in proportion
/// to the rectangle that the view is fitted into.
LabelBox g3d_label_box(TextLayer& text, const SharedRecord& record, const BoxSpace& space, Rect rect);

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

/// Draws what has been placed.
void draw_axis_labels(const ViewState& scene, std::span<const AxisLabel> labels);

} // namespace nuv::grafwin
