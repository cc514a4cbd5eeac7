/*
 * Turns the program's figures into calls of the graphics kit. Line style, fill and pen are only
 * stored when set; each figure hands the kit what it needs just before it draws, with colours
 * adapted to monochrome devices and radii kept large enough to see. Outlined areas are put
 * together from the plain ones: `box` and `fill_quad` borrow a thin line for their outline, while
 * `circle` and `elliptic_pie` change the stored line colour for good. The widths come from size
 * steps, which `rescale_text_sizes` has to renew whenever the view scale changes.
 */
#include "grafwin/render/device/device.hpp"

#include "grafwin/render/device/angles.hpp"
#include "grafwin/render/device/scoped.hpp"

namespace nuv::grafwin {
namespace {

/// The kit takes 0..3599 for the full turn.
Sweep kit_sweep(Sweep sweep) {
    // An end of 3600 becomes 3599, and other angles pass unchanged.
    return {sweep.start, sweep.end == full_turn ? full_turn - 1 : sweep.end};
}

// At angle 900, with radii of 200 and 100, the result is the centre plus (0, 100).
Point point_on(const Ellipse& ellipse, int angle) {
    const RealPoint direction = direction_of(angle);
    return ellipse.centre + Point{float_to_offset(direction.x * ellipse.rx), float_to_offset(direction.y * ellipse.ry)};
}

std::array<Point, 5> closed(const Quad& corners) {
    return {corners[0], corners[1], corners[2], corners[3], corners[0]};
}

} // namespace

Device::Device(OutputDevice kind, std::string_view config_directory)
    : kind_(kind), workstation_(static_cast<kit::Device>(kind), config_directory),
      units_per_pixel_{std::max(1, info().max_x / info().last_column), std::max(1, info().max_y / info().last_row)} {
    // Until `set_colour_patterns` is called, every colour stays solid on a monochrome device too.
    patterns_.fill(solid_pattern);
    set_clip_rect(bounds());
}

// Spreads the ten widths between 0.7 and 9 points, within what the device can draw. For a point of
// 100 units, a least width of 10 and a greatest of 5000, step 0 is about 70 and step 9 about 900.
// Where the device's widest line is thinner than the first step, the increment is held at 0 and
// all steps get the same width.
void Device::compute_text_sizes(double point) {
    constexpr int thinnest_line = 20;
    constexpr std::array<double, size_step_count> increments{0, 0.75, 1.5, 2.25, 3, 4, 5, 6, 7, 9};

    const int first = float_to_device(std::max<double>(point * 0.7, std::max(info().min_line_width, thinnest_line)));
    const double widest = std::min<double>(point * 9, info().max_line_width);
    const double increment = std::max(0.0, (widest - first) / 9 + 0.5);
    for (int step = 0; step < size_step_count; ++step)
        steps_.line_widths.values[step] = float_to_device(first + 0.5 + increments[step] * increment);
}

void Device::rescale_text_sizes(double point) {
    compute_text_sizes(point);
    // The radii are derived from the line widths, so those must be computed first.
    steps_.marker_radii = marker_sizes(steps_.line_widths, point);
}

void Device::apply_line_width(int size_step, Colour colour) {
    workstation_.set_line_style({.width = line_width(stroke_width_steps[size_step]), .colour = colour});
}

Colour Device::nearest_background(Colour colour) const {
    return has_colour() || colour == 1 ? colour : 0;
}

void Device::set_color(Colour colour) {
    workstation_.set_background(nearest_background(colour));
}

void Device::clear_screen(Colour colour) {
    set_color(colour);
    workstation_.clear();
}

void Device::apply_line_style() {
    // Types from `Off` onwards have no counterpart in the kit and are drawn solid.
    const bool known = line_.type < LineType::Off;
    workstation_.set_line_style({.type = known ? static_cast<kit::LineType>(line_.type) : kit::LineType::Solid,
                                 .width = line_width(line_.width),
                                 .colour = line_.colour});
}

void Device::fill_area_attrs() {
    kit::FillStyle style{.pattern = fill_.pattern, .colour = fill_.colour};
    // Without colour, a solid fill is told apart by a pattern instead. The clamp keeps the colour
    // within the table.
    if (!has_colour() && style.pattern == solid_pattern)
        style.pattern = patterns_[std::clamp(style.colour, 0, kit::colour_count - 1)];

    // This comes after the replacement, since the table may itself supply a hollow or a solid
    // pattern. Hollow is drawn as solid background, which covers what lies beneath. Other patterns
    // on a monochrome device take the colour opposite to the background: 1 on 0, and 0 on 1.
    if (style.pattern == hollow_pattern)
        style = {.pattern = solid_pattern, .colour = get_color()};
    else if (!has_colour() && style.pattern != solid_pattern)
        style.colour = 1 - get_color();
    workstation_.set_fill_style(style);
}

Ellipse Device::visible(Ellipse ellipse) const {
    // One unit more than the height of a pixel, used for both radii, so that a radius of 0 still
    // shows. Negative radii count by their size.
    const int smallest = units_per_pixel_.height + 1;
    return {ellipse.centre, std::max(std::abs(ellipse.rx), smallest), std::max(std::abs(ellipse.ry), smallest)};
}

void Device::line(Point from, Point to) {
    if (line_.type != LineType::Off)
        polyline(std::array{from, to});
}

void Device::line_to(Point point) {
    if (line_.type == LineType::Off)
        return;
    line(pen_, point);
    pen_ = point;
}

void Device::polyline(std::span<const Point> points) {
    apply_line_style();
    workstation_.polyline(points);
}

void Device::rect_outline(Rect rect) {
    polyline(closed(corners_of(rect)));
}

void Device::elliptic_arc(Ellipse ellipse, Sweep sweep) {
    apply_line_style();
    workstation_.arc(visible(ellipse), kit_sweep(sweep));
}

void Device::fill_area(std::span<const Point> points) {
    fill_area_attrs();
    workstation_.fill_area(points);
}

void Device::fill_rect(Rect rect) {
    fill_area_attrs();
    workstation_.bar(rect);
}

void Device::ellipse_fill(Ellipse ellipse) {
    pie_slice(ellipse, {});
}

void Device::pie_slice(Ellipse ellipse, Sweep sweep) {
    fill_area_attrs();
    workstation_.pie(visible(ellipse), kit_sweep(sweep));
}

void Device::fill_rect_color(Colour colour, Rect rect) {
    // Goes straight to the kit and leaves `fill_` alone, so the next figure has its own fill
    // again.
    workstation_.set_fill_style({.colour = nearest_background(colour)});
    workstation_.bar(rect);
}

void Device::polyline_styled(std::span<const Point> points) {
    // The guard puts the caller's line style back once the outline is drawn.
    const ScopedLineStyle thin(*this, thin_line(fill_.colour));
    polyline(points);
}

void Device::box(Rect rect) {
    fill_rect(rect);
    polyline_styled(closed(corners_of(rect)));
}

void Device::fill_quad(const Quad& corners) {
    fill_area(corners);
    polyline_styled(closed(corners));
}

void Device::polygon(PolygonParts parts, std::span<const Point> points) {
    constexpr std::size_t closing_points = 3;
    // Also protects the subtraction below, which is unsigned and would wrap round for fewer than
    // three points. Of 10 points, all 10 bound the fill and the first 7 the outline.
    if (points.size() <= closing_points)
        return;
    if (parts.fill)
        fill_area(points);
    if (parts.outline)
        polyline(points.first(points.size() - closing_points));
}

void Device::circle(Point centre, int radius) {
    const Ellipse round{centre, radius, radius};
    ellipse_fill(round);
    set_line_color(fill_.colour);
    elliptic_arc(round);
}

void Device::elliptic_pie(Ellipse ellipse, Sweep sweep) {
    pie_slice(ellipse, sweep);
    set_line_color(fill_.colour);
    // The spokes end on the enlarged ellipse that the fill and the arc use, so they meet the arc
    // even when the radii are tiny.
    line(ellipse.centre, point_on(visible(ellipse), sweep.start));
    line(ellipse.centre, point_on(visible(ellipse), sweep.end));
    elliptic_arc(ellipse, sweep);
}

void Device::highlight_rect(Rect rect, Colour ink) {
    const bool on_black = get_color() == 0;
    const Point corner{rect.x1, rect.y1};

    // The mask keeps the background colour where the screen has ink, and gets a colour of its own everywhere else.
    kit::Raster mask(rect, get_color());
    workstation_.set_target(&mask);
    workstation_.copy(nullptr, rect, corner,
                      {.transparent = ink, .mode = on_black ? kit::WritingMode::AllOnes : kit::WritingMode::AllZeros});
    // Must come before the fill, which would otherwise land in the mask instead of on the screen.
    workstation_.set_target(nullptr);

    fill_rect_color(ink, rect);
    // The mask's own colour, 15 on black and 0 otherwise, is transparent, so the ink just filled
    // in stays there. Where the screen had ink, the mask's background colour is copied over it.
    workstation_.copy(&mask, rect, corner, {.transparent = on_black ? 15 : 0});
}

} // namespace nuv::grafwin
