/*
 * Draws one drawing object and measures the room it takes. A `ShapePainter` sets the shape's view
 * scale first and then lays out its text, so extents, line widths and arrow heads are all worked
 * out at the scale in which `draw` paints. `draw` sets the line style and fill for the whole
 * shape, paints the outline by type, and puts the text on top. The painter keeps references to the
 * graph's canvas and record and to the shape, which must outlive it.
 */
#include "grafwin/window/drawing/shape_painter.hpp"

#include "grafwin/render/device/scoped.hpp"

#include <cmath>
#include <numbers>

namespace nuv::grafwin {
namespace {

/// The size step whose line width is the basic length of an arrow's head.
constexpr int head_step = 2;

Ellipse inscribed_in(Rect rect) {
    return {centre_of(rect), width_of(rect) / 2, height_of(rect) / 2};
}

// The pattern number counts up from `clear_background`, which itself gives pattern 0. For
// `no_background` the result has no meaning, and `draw` fills nothing then.
FillStyle background_fill(const Shape& shape) {
    return {.pattern = static_cast<u8>(shape.background - clear_background), .colour = shape.line.colour};
}

} // namespace

Colour text_ground(const SharedRecord& record, const Shape& shape) {
    const Colour letters = shape.text_attrs.style.colour;
    if (shape.background <= clear_background)
        return record.background_colour;
    // With two colours the ground is simply the opposite of the letters: letters of colour 0 get
    // ground 1, and letters of any other colour get ground 0.
    if (!record.colour_display)
        return letters == 0 ? 1 : 0;
    return shape.line.colour == letters ? record.background_colour : shape.line.colour;
}

// The length / 8 limit keeps the head of a short arrow in proportion. With a shaft 10 wide, a
// basic length of 20 and an arrow 400 long, the half width is min(23, 50) + 5 = 28. The barbs then
// lie about 108 from the tip, and the notch 76 along the shaft, so the barbs sweep back behind it.
Quad arrow_head(Point tip, Point tail, int shaft_width, int basic_length) {
    constexpr double barb_angle = std::numbers::pi / 12, notch_depth = 2.73205;
    const Point shaft = tail - tip;
    const double length = std::hypot(shaft.x, shaft.y), direction = std::atan2(shaft.y, shaft.x);
    const double half_width = std::min(0.3 * shaft_width + basic_length, length / 8) + shaft_width / 2.0;

    const auto from_tip = [&](double distance, double turn) {
        // No corner may lie farther from the tip than the tail does, or a wide line on a very
        // short arrow would push the head out past its other end.
        distance = std::min(distance, length);
        return tip + Point{float_to_offset(distance * std::cos(direction + turn)),
                           float_to_offset(distance * std::sin(direction + turn))};
    };
    const double barb = half_width / std::sin(barb_angle);
    return {tip, from_tip(barb, barb_angle), from_tip(notch_depth * half_width, 0), from_tip(barb, -barb_angle)};
}

// The text is made in the body, once `scale_` is in force, because its layout depends on the
// scale. `points.back()` serves both cases: the single anchor of a text, and the second point of a
// labelled arrow. A shape with a text must therefore have at least one point.
ShapePainter::ShapePainter(const GraphContext& graph, const Shape& shape)
    : canvas_(graph.canvas), record_(graph.record), shape_(shape), scale_(graph.canvas, shape.scale) {
    if (shape.has_text())
        text_.emplace(canvas_, graph.record, shape.text, shape.text_attrs, shape.points.back());
}

int ShapePainter::line_width() const {
    return canvas_.device.line_width(shape_.line.width);
}

Quad ShapePainter::head() const {
    return arrow_head(shape_.points.front(), shape_.points.back(), line_width(), canvas_.device.line_width(head_step));
}

Rect ShapePainter::extent() const {
    Rect extent = bounds_of(shape_.points);
    if (shape_.type == ObjectType::Arrow)
        extent = united(extent, bounds_of(head()));
    return text_ ? united(extent, text_->frame_fit(shape_.text_attrs.frame)) : extent;
}

Rect ShapePainter::room() const {
    return inset(canvas_.area.rect, line_width() + canvas_.device.units_per_pixel().width);
}

Rect ShapePainter::inner_box() const {
    const int pixel = canvas_.device.units_per_pixel().width;
    return inset(bounds_of(shape_.points), std::max(line_width() / 2, pixel) + pixel);
}

void ShapePainter::draw() const {
    Device& device = canvas_.device;
    const ScopedLineStyle line(device, shape_.line);
    const ScopedFill fill(device, background_fill(shape_));
    const bool filled = shape_.background != no_background;
    const Rect box = bounds_of(shape_.points);

    switch (shape_.type) {
    case ObjectType::Arrow: draw_arrow(); break;
    case ObjectType::Polyline:
        if (filled)
            device.fill_area(shape_.points);
        device.polyline(shape_.points);
        break;
    case ObjectType::Box:
        if (filled)
            device.fill_rect(box);
        // An ordinary box has no `box_frame`, and an empty optional differs from `Off`, so it is
        // outlined too. Only the box of an embedded graph can go without.
        if (shape_.box_frame != BoxFrame::Off)
            device.rect_outline(box);
        break;
    case ObjectType::Ellipse:
        if (filled)
            device.ellipse_fill(inscribed_in(box));
        device.elliptic_arc(inscribed_in(box));
        break;
    default: break;
    }
    // Text comes last, so that a label covers the shaft and the fill. The line style and pattern
    // set above are still in force for its frame and background.
    if (text_ && text_->has_text())
        draw_text(*text_);
}

void ShapePainter::draw_arrow() const {
    Device& device = canvas_.device;
    const Quad corners = head();
    const ScopedFill fill(device, solid_fill(shape_.line.colour));
    device.fill_quad(corners);
    // The shaft stops at the notch, not at the tip, since a wide line would otherwise blunt the
    // point of the head.
    device.polyline(std::array{shape_.points.back(), corners[2]});
}

/// A frame that would leave the page is left out, with its background.
void ShapePainter::draw_text(const RichText& text) const {
    Device& device = canvas_.device;
    const TextFrame frame = shape_.text_attrs.frame;
    const bool on_page = lies_within(text.frame_fit(frame), canvas_.area.rect);

    // The background does not depend on a frame being drawn: any setting other than `Ellipse`
    // fills the box round the text.
    if (on_page && shape_.background != no_background) {
        if (frame == TextFrame::Ellipse)
            device.ellipse_fill(text.ellipse_frame());
        else
            device.fill_area(text.box_frame());
    }
    // What is drawn after the text keeps the ground it had.
    const Colour ground = device.get_color();
    device.set_color(text_ground(record_, shape_));
    text.text_draw_runs();
    device.set_color(ground);
    if (on_page)
        draw_text_frame(text);
}

void ShapePainter::draw_text_frame(const RichText& text) const {
    if (shape_.text_attrs.frame == TextFrame::Ellipse) {
        canvas_.device.elliptic_arc(text.ellipse_frame());
    } else if (shape_.text_attrs.frame == TextFrame::Box) {
        const Quad corners = text.box_frame();
        canvas_.device.polyline(std::array{corners[0], corners[1], corners[2], corners[3], corners[0]});
    }
}

} // namespace nuv::grafwin
