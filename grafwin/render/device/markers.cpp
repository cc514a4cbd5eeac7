/*
 * Draws point markers as small shapes. `look_of` turns a marker style into colours and lengths in
 * device units. Off the screen, one `ShapePainter` then draws the shape anew at each point. On the
 * screen, `set_marker` has the painter draw it once into a raster, and `draw` copies that raster
 * to each point. The raster is kept between calls and is drawn again when the look changes.
 */
#include "grafwin/render/device/markers.hpp"

#include "grafwin/render/device/scoped.hpp"

#include <cmath>

namespace nuv::grafwin {
namespace {

enum class Shape { Plus, Asterisk, Diamond, Triangle, Square, Circle };

// A shape, and whether its inside takes the marker's own colour instead of the background's.
struct MarkerKind {
    Shape shape;
    bool solid = false;
};

/// By `MarkerType`.
// clang-format off
constexpr MarkerKind marker_kinds[] = {
    {.shape = Shape::Plus},
    {.shape = Shape::Asterisk},
    {.shape = Shape::Diamond,  .solid = true},
    {.shape = Shape::Triangle, .solid = true},
    {.shape = Shape::Square,   .solid = true},
    {.shape = Shape::Circle,   .solid = true},
    {.shape = Shape::Diamond},
    {.shape = Shape::Triangle},
    {.shape = Shape::Square},
    {.shape = Shape::Circle},
};
// clang-format on

constexpr double sin_45 = 0.707107;

/// How much narrower than high a diamond, a triangle and the slanting strokes of an asterisk are. On the screen they
/// follow the pixels' proportions; on paper they keep the slant of a star.
double shape_ratio(const Device& device) {
    constexpr double tan_30 = 0.57735;
    if (!device.on_screen())
        return tan_30;
    const kit::DeviceInfo& info = device.info();
    // The width of a pixel over its height: pixels 40 units wide and 50 high give 0.8.
    return (static_cast<double>(info.max_x) / info.last_column) / (static_cast<double>(info.max_y) / info.last_row);
}

/// Draws one marker's shape with the kit's line and fill styles.
class ShapePainter {
public:
    ShapePainter(Device& device, const Markers::Look& look)
        : workstation_(device.workstation()), on_screen_(device.on_screen()), ratio_(shape_ratio(device)),
          pixel_height_(static_cast<double>(device.info().max_y) / device.info().last_row),
          kind_(marker_kinds[static_cast<std::size_t>(look.type)]), radius_(look.radius) {
        workstation_.set_line_style({.width = look.line_width, .colour = look.colour});
        // Shapes that are not solid are filled too, with the background, so that what lies beneath
        // does not show through. The plus and the asterisk get a background disc under their
        // strokes in this way.
        workstation_.set_fill_style({.colour = kind_.solid ? look.colour : look.background});
    }

    void marker_shape(Point at) {
        switch (kind_.shape) {
        case Shape::Plus: return plus(at);
        case Shape::Asterisk: return asterisk(at);
        case Shape::Diamond: return diamond(at);
        case Shape::Triangle: return triangle(at);
        case Shape::Square: return square(at);
        case Shape::Circle: return circle(at);
        }
    }

private:
    int scaled(double factor) const { return float_to_device(radius_ * factor); }
    void disc(Point at) { workstation_.pie({at, radius_, radius_}); }
    void stroke(Point at, Point reach) { workstation_.polyline(std::array{at - reach, at + reach}); }

    /// The last point repeats the first.
    template <std::size_t count>
    void polygon(Point at, std::array<Point, count> points) {
        for (Point& point : points)
            point = point + at;
        // The fill takes each corner once, while the outline needs the repeated point to get back
        // to its start.
        workstation_.fill_area(std::span(points).first(count - 1));
        if (!kind_.solid)
            workstation_.polyline(points);
    }

    void plus(Point at) {
        disc(at);
        stroke(at, {0, radius_});
        stroke(at, {radius_, 0});
    }

    void asterisk(Point at) {
        // The slanting strokes reach `rise * ratio_` across and `rise` up, so their slant follows
        // the ratio. At a ratio of 1 both factors are 0.707 and the strokes end on the edge of the
        // disc. At 0.577 they lean 30 degrees from upright, which with the level stroke makes an
        // even star.
        const double rise = 1 / std::hypot(ratio_ * ratio_, 1.0);
        disc(at);
        stroke(at, {radius_, 0});
        stroke(at, {scaled(rise * ratio_), scaled(rise)});
        // The minus stands outside `scaled`, which would turn a negative value into 0.
        stroke(at, {scaled(rise * ratio_), -scaled(rise)});
    }

    void diamond(Point at) {
        const int x = scaled(ratio_), y = radius_;
        polygon<5>(at, {{{0, -y}, {-x, 0}, {0, y}, {x, 0}, {0, -y}}});
    }

    // With a radius of 100 and pixels 20 units high, `scaled` gives 70, or 3.5 pixels. The added
    // half makes that 4 whole pixels, so the base lies 80 units below the centre.
    void triangle(Point at) {
        // The base lies on a row of pixels.
        const int y = float_to_device(std::trunc(scaled(sin_45) / pixel_height_ + 0.5) * pixel_height_);
        // Half the base is the height, 2 * y, times the ratio; at 0.577 the triangle has equal
        // sides.
        const int x = float_to_device(2 * y * ratio_);
        polygon<4>(at, {{{-x, -y}, {0, y}, {x, -y}, {-x, -y}}});
    }

    void square(Point at) {
        // At 0.707 of the radius in both directions, the corners lie on the circle of that radius.
        const int half = scaled(sin_45);
        polygon<5>(at, {{{-half, -half}, {-half, half}, {half, half}, {half, -half}, {-half, -half}}});
    }

    /// In a few pixels, one disc within another comes out rounder than an outline does.
    void ring(Point at) {
        const kit::FillStyle inside = workstation_.fill_style();
        const kit::LineStyle line = workstation_.line_style();
        // The inner radius is taken from the outer one, so the ring is a full line width thick for
        // odd widths too: radius 50 and width 7 give 53 and 46.
        const int outer = radius_ + line.width / 2, inner = outer - line.width;
        workstation_.set_fill_style({.colour = line.colour});
        workstation_.pie({at, outer, outer});
        // This also leaves the painter's fill as the constructor set it, for the next shape.
        workstation_.set_fill_style(inside);
        workstation_.pie({at, inner, inner});
    }

    void circle(Point at) {
        if (on_screen_ && !kind_.solid)
            return ring(at);
        // The disc comes before the arc, as it would otherwise cover the inner half of the
        // outline.
        disc(at);
        if (!kind_.solid)
            workstation_.arc({at, radius_, radius_});
    }

    kit::Workstation& workstation_;
    bool on_screen_;
    double ratio_, pixel_height_;
    MarkerKind kind_;
    int radius_;
};

double exact_pixel(const kit::DeviceInfo& device) {
    return static_cast<double>(device.max_x) / device.last_column;
}

Colour unused_colour(const Markers::Look& look) {
    // Not 1, which is what a colour beyond the table draws as.
    Colour colour = 2;
    // At most two colours are passed over, so the result is 2, 3 or 4; a background of 2 and a
    // marker of 3 give 4. If it matched either of them, that part of the marker would be lost in
    // the copying.
    while (colour == look.background || colour == look.colour)
        ++colour;
    return colour;
}

} // namespace

Markers::Look Markers::look_of(MarkerStyle marker) const {
    // The half pixel is added before the way back to device units: a radius of 100 with pixels 40
    // wide is 2.5 + 0.5 = 3 pixels, or 120 units.
    const double pixels = device_.steps().marker_radii[marker.size] / exact_pixel(device_.info()) + 0.5;
    return {.type = marker.type,
            .colour = marker.colour,
            .background = device_.get_color(),
            .radius = float_to_device(pixels * device_.units_per_pixel().width),
            .line_width = device_.line_width(stroke_width_steps[marker.size])};
}

void Markers::set_marker(const Look& look) {
    if (stamp_ && stamp_->look == look)
        return;
    // Centred on a pixel, the shape comes out symmetrical.
    kit::Workstation& workstation = device_.workstation();
    const int reach = look.radius + look.line_width + 2 * device_.units_per_pixel().width;
    const Point centre = workstation.pixel_centre({reach, reach});
    const Colour clear = unused_colour(look);
    Stamp stamp{look, centre, clear, kit::Raster({0, 0, 2 * centre.x, 2 * centre.y}, clear)};
    {
        // The stamp is drawn near the origin, which the clip of a graph may leave out.
        const ScopedClip unclipped(device_, device_.bounds());
        const ScopedTarget off_screen(device_, stamp.pixels);
        ShapePainter(device_, look).marker_shape(stamp.centre);
    }
    // This must follow the block above, since until its end the target points into the local
    // stamp. If the drawing throws, the earlier stamp stays, together with the look that it was
    // drawn for.
    stamp_ = std::move(stamp);
}

void Markers::draw(MarkerStyle marker, std::span<const Point> points) {
    // This also keeps the index within `marker_kinds`, which needs an entry for each type below
    // `None`.
    if (marker.type >= MarkerType::None)
        return;
    const Look look = look_of(marker);
    kit::Workstation& workstation = device_.workstation();

    if (!device_.on_screen()) {
        ShapePainter painter(device_, look);
        for (const Point point : points)
            painter.marker_shape(point);
        return;
    }

    set_marker(look);
    for (const Point point : points)
        workstation.copy(&stamp_->pixels, stamp_->pixels.area(), point - stamp_->centre,
                         {.transparent = stamp_->clear});
}

} // namespace nuv::grafwin
