#pragma once

#include "grafwin/render/graph_context.hpp"
#include "grafwin/render/text/rich/rich_text.hpp"
#include "grafwin/window/drawing/shape.hpp"

namespace nuv::grafwin {

/// The four corners of an arrow's head: the tip, a barb, the point where the shaft ends, and the other barb.
/// `shaft_width` is the width of the shaft, and `basic_length` what the head measures beyond what that adds.
Quad arrow_head(Point tip, Point tail, int shaft_width, int basic_length);

/// The ground that a text's letters are drawn on, which hollow legend symbols in it show: the graph's colour, or on a
/// pattern that of the pattern, unless the letters have that colour too. A monochrome display has only black and white.
Colour text_ground(const SharedRecord& record, const Shape& shape);

/// Measures and draws one shape. The shape's view scale is in force for as long as this lives.
class ShapePainter {
public:
    ShapePainter(const GraphContext& graph, const Shape& shape);

    /// The rectangle round its points, its head and the frame of its text, without the width of its lines.
    Rect extent() const;
    /// The part of the page in which its lines have room.
    Rect room() const;
    /// The part of a box that lies clear of its outline.
    Rect inner_box() const;
    /// Its laid-out text or label, if it has one.
    const std::optional<RichText>& text() const { return text_; }

    void draw() const;

private:
    int line_width() const;
    Quad head() const;
    void draw_arrow() const;
    void draw_text(const RichText& text) const;
    void draw_text_frame(const RichText& text) const;

    Canvas& canvas_;
    const SharedRecord& record_;
    const Shape& shape_;
    ScopedViewScale scale_;
    std::optional<RichText> text_;
};

} // namespace nuv::grafwin
