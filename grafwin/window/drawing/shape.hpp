#pragma once

#include "grafwin/render/device/geometry.hpp"
#include "grafwin/render/device/view_scale.hpp"
#include "records/draw_objects.hpp"

#include <optional>
#include <string>
#include <vector>

namespace nuv::grafwin {

/// The most points that a polyline can have.
inline constexpr int max_polyline_points = 30;

/// A drawing object, or the box of an embedded graph, in device coordinates: the form in which it is drawn and edited.
struct Shape {
    ObjectType type = default_draw_object.type;
    ObjectMode mode = default_draw_object.mode;
    LineStyle line = default_draw_object.line;
    u8 background = default_draw_object.background;
    TextAttributes text_attrs = default_draw_object.text_attrs;
    bool labelled = false;               ///< An arrow that carries a text.
    std::optional<BoxFrame> box_frame{}; ///< Set for the box of an embedded graph.
    std::string text{};                  ///< Of a text or label; of such a box, the file's name.

    /// One for a text, its anchor; otherwise two or more. An arrow's head is at the first, and its label at the second.
    std::vector<Point> points{};
    /// How much larger than when it was made its lines and letters are drawn.
    ViewScale scale{};

    bool has_text() const { return type == ObjectType::Text || labelled; }
    /// Whether its two points are the corners of a rectangle.
    bool is_boxed() const { return type == ObjectType::Box || type == ObjectType::Ellipse; }
};

/// Whether the box of an embedded graph has room for a graph. Any other shape is large enough.
inline bool is_large_enough(const Shape& shape) {
    constexpr int smallest_box = 400;
    const Rect box = bounds_of(shape.points);
    return !shape.box_frame || (width_of(box) >= smallest_box && height_of(box) >= smallest_box);
}

} // namespace nuv::grafwin
