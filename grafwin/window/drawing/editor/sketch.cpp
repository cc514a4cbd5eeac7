/*
 * Holds the rules by which a sketch starts, moves, changes type, and ends. `new_sketch` and
 * `sketch_of` set up the state that the others rely on, above all which point is current and, for
 * a boxed shape, that its corners are in order. Keys then act through `move_sketch`, `change_type`
 * and `confirm`. `settle` comes after a change: it corrects what it can and reports whether the
 * result fits. Page limits come from a `ShapePainter`, made anew from the shape as it stands.
 */
#include "grafwin/window/drawing/editor/sketch.hpp"

#include "common/math/cycle.hpp"
#include "grafwin/render/text/plain_text.hpp"
#include "grafwin/window/drawing/placement.hpp"
#include "grafwin/window/drawing/shape_painter.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::grafwin {
namespace {

// `Text` has to stay the last type for this count to hold.
constexpr int type_count = static_cast<int>(ObjectType::Text) + 1;

void shift(Shape& shape, Point by) {
    for (Point& point : shape.points)
        point = point + by;
}

/// The displacements after which a shape lies on the page.
Rect leeway(const GraphContext& graph, const Shape& shape) {
    const ShapePainter painter(graph, shape);
    const Rect extent = painter.extent(), room = painter.room();
    return {room.x1 - extent.x1, room.y1 - extent.y1, room.x2 - extent.x2, room.y2 - extent.y2};
}

// Zero is added to the allowed range so that a shape partly off the page is not made to jump. With
// a leeway of 20 to 100 the range becomes 0 to 100: a step of 10 inwards is taken as it is, and
// one of -10 becomes 0.
void drag_by(const GraphContext& graph, Shape& shape, Point by) {
    shift(shape, nearest_within(by, united(leeway(graph, shape), Rect{})));
}

// The displacement nearest to zero is chosen, so a text that already lies on the page does not
// move.
void pull_text_onto_page(const GraphContext& graph, Shape& shape) {
    if (shape.has_text())
        shift(shape, nearest_within({}, leeway(graph, shape)));
}

/// A box cannot be turned inside out: its moving corner pushes the other one along.
void move_current_point(const GraphContext& graph, Sketch& sketch, Point by) {
    // Boxes rely on the first point being the lower left corner and the current one the upper
    // right. With the first at (100, 100), a target of (80, 150) moves the first to (80, 100).
    Shape& shape = sketch.shape;
    const Rect room = ShapePainter(graph, shape).room();
    const Point target = nearest_within(sketch.current_point() + by, room);
    shape.points[sketch.current] = target;
    if (shape.is_boxed())
        shape.points.front() = {std::min(shape.points.front().x, target.x), std::min(shape.points.front().y, target.y)};
}

// Brings the corners into the order that `move_current_point` expects, with the upper right one
// current.
void order_corners(Sketch& sketch) {
    if (!sketch.shape.is_boxed())
        return;
    const Rect box = bounds_of(sketch.shape.points);
    sketch.shape.points = {{box.x1, box.y1}, {box.x2, box.y2}};
    sketch.current = 1;
}

// The order matters: with `drag` and `fine` off, the step moves the second point alone, by a whole
// character cell. From (100, 100) and a cell of 10 by 20 it lands on (110, 120). Dragging is
// switched on after that, so the next steps move the whole object. A text has a single point and
// needs no step.
void start_miniature(const GraphContext& graph, Sketch& sketch, Point at) {
    sketch.fine = sketch.drag = false;
    sketch.shape.points = {at};
    sketch.current = 0;
    if (sketch.shape.type != ObjectType::Text) {
        sketch.shape.points.push_back(at);
        sketch.current = 1;
        move_sketch(graph, sketch, {1, 1});
    }
    sketch.drag = true;
}

// Takes the neighbouring colour when the two are equal: 4 on 4 becomes 3, and 0 on 0 becomes 1,
// since there is none below.
Colour visible_on(Colour background, Colour colour) {
    if (colour != background)
        return colour;
    return colour == 0 ? 1 : colour - 1;
}

// A shape without text passes, as `settle` has already brought its points into the room.
bool fits(const GraphContext& graph, const Shape& shape) {
    const ShapePainter painter(graph, shape);
    return !painter.text() || lies_within(painter.text()->frame_fit(shape.text_attrs.frame), painter.room());
}

// Needs a shape with laid-out text. The cursor steps back until its box lies on the page, and
// stops at 0 in any case.
void keep_cursor_on_page(const GraphContext& graph, Sketch& sketch) {
    const ShapePainter painter(graph, sketch.shape);
    while (sketch.cursor > 0 && !lies_within(bounds_of(painter.text()->cursor_box(sketch.cursor)), graph.box))
        --sketch.cursor;
}

void begin_label(Sketch& sketch) {
    sketch.writing_label = true;
    sketch.current = 1;
    // A label that is written for an existing object keeps the alignment it has.
    if (sketch.is_new) {
        sketch.shape.text_attrs.horizontal = static_cast<u8>(HAlign::Centre);
        sketch.shape.text_attrs.vertical = static_cast<u8>(VAlign::Bottom);
    }
}

bool on_last_point(const Sketch& sketch) {
    return sketch.current + 1 == std::ssize(sketch.shape.points);
}

// With two points left, removing one would leave no line, so the object is discarded. Otherwise,
// taking away the last point ends the edit: of four points with 3 current, three remain and 2 is
// current. Taking point 1 leaves the index at 1, which now names the point that followed.
std::optional<EditEnd> remove_current_point(Sketch& sketch) {
    std::vector<Point>& points = sketch.shape.points;
    if (points.size() == 2)
        return EditEnd::Discard;
    const bool was_last = on_last_point(sketch);
    points.erase(points.begin() + sketch.current);
    sketch.current -= was_last;
    return was_last ? std::optional(EditEnd::Store) : std::nullopt;
}

// The new point starts on top of the current one. If Enter comes again before it is moved,
// `confirm` finds that they coincide, removes it and stores the polyline.
void add_point(Sketch& sketch) {
    if (std::ssize(sketch.shape.points) == max_polyline_points)
        return machine::beep();
    sketch.shape.points.push_back(sketch.current_point());
    ++sketch.current;
}

} // namespace

// The box test comes first, so a shape with a box frame is a box whatever its type says.
EditMode Sketch::mode() const {
    if (shape.box_frame)
        return EditMode::MetaBox;
    return shape.type == ObjectType::Text || writing_label ? EditMode::Text : EditMode::Object;
}

// The first point is compared with the second, any other with the one before it. The distance must
// be under four pixels in both directions, so three across and four up is already apart.
bool Sketch::points_coincide(Size pixel) const {
    constexpr int tolerance = 4;
    if (shape.points.size() < 2)
        return false;
    const Point apart = current_point() - shape.points[current == 0 ? 1 : current - 1];
    return std::abs(apart.x) < tolerance * pixel.width && std::abs(apart.y) < tolerance * pixel.height;
}

Sketch new_sketch(const GraphContext& graph, const Shape& settings) {
    Sketch sketch{.shape = settings, .is_new = true, .fresh = true};
    Shape& shape = sketch.shape;
    shape.scale = {};
    shape.line.colour = visible_on(graph.record.background_colour, shape.line.colour);
    shape.text_attrs.style.colour = visible_on(graph.record.background_colour, shape.text_attrs.style.colour);
    if (!object_space(graph).world)
        shape.mode = ObjectMode::Fixed;
    start_miniature(graph, sketch, {max_coordinate / 2, height_of(graph.box) * 2 / 3});
    return sketch;
}

// Polylines and texts start at their first point and other objects at the second, which
// `order_corners` also makes current for boxes. Refused codes go before the cursor is set, because
// its place at the end depends on the shortened text.
std::optional<Sketch> sketch_of(const GraphContext& graph, const Shape& shape) {
    const bool from_first_point = shape.type == ObjectType::Polyline || shape.has_text();
    Sketch sketch{.shape = shape, .dynamic_scale = shape.scale, .current = from_first_point ? 0 : 1};
    order_corners(sketch);
    if (shape.has_text()) {
        drop_refused_codes(graph, sketch);
        pull_text_onto_page(graph, sketch.shape);
        sketch.cursor = static_cast<int>(sketch.shape.text.size());
    }
    return settle(graph, sketch) ? std::optional(sketch) : std::nullopt;
}

void drop_refused_codes(const GraphContext& graph, Sketch& sketch) {
    const ShapePainter painter(graph, sketch.shape);
    if (!painter.text())
        return;
    const RichText& text = *painter.text();
    // Removed codes before the cursor pull it back: with codes taken out at 1, 3 and 6, a cursor
    // at 5 goes to 3. The count must precede the new text, as the positions belong to the old one.
    sketch.cursor -=
        static_cast<int>(std::ranges::count_if(text.removed_codes(), [&](int at) { return at < sketch.cursor; }));
    sketch.shape.text = text.text();
}

// Points are brought in first, because the text is measured from where they end up. An ellipse
// frame that does not fit gives way to a box before the shape is refused. On false the sketch may
// still have been altered, so the caller should work on a copy or drop it.
bool settle(const GraphContext& graph, Sketch& sketch) {
    Shape& shape = sketch.shape;
    const Rect room = ShapePainter(graph, shape).room();
    for (Point& point : shape.points)
        point = nearest_within(point, room);

    if (shape.text_attrs.frame == TextFrame::Ellipse && !fits(graph, shape))
        shape.text_attrs.frame = TextFrame::Box;
    if (sketch.mode() == EditMode::Text)
        keep_cursor_on_page(graph, sketch);
    return fits(graph, shape);
}

void move_sketch(const GraphContext& graph, Sketch& sketch, Point direction) {
    Device& device = graph.canvas.device;
    const Size step = sketch.fine ? device.units_per_pixel() : plain_cell(device);
    const Point by{direction.x * step.width, direction.y * step.height};
    if (sketch.drag)
        drag_by(graph, sketch.shape, by);
    else
        move_current_point(graph, sketch, by);
}

// Longer polylines and labelled arrows keep their type, since the other types have no place for
// the extra points or the label. Coming from a text, which has one point, a miniature is started
// there; going to a text, the current point becomes its place. Corners are put in order at the
// end, as the new type may be a box.
void change_type(const GraphContext& graph, Sketch& sketch, int step) {
    Shape& shape = sketch.shape;
    if (shape.points.size() > 2 || shape.labelled)
        return;
    const bool was_text = shape.type == ObjectType::Text;
    shape.type = static_cast<ObjectType>(cycled(static_cast<int>(shape.type), step, type_count));

    if (was_text) {
        start_miniature(graph, sketch, sketch.current_point());
    } else if (shape.type == ObjectType::Text) {
        shape.points = {sketch.current_point()};
        sketch.current = 0;
        pull_text_onto_page(graph, shape);
    }
    order_corners(sketch);
}

// The order of the cases matters. For a new arrow the first Enter just ends the drag, and the
// second, on the last point, stores it. The label is tested before coinciding points, so that a
// labelled arrow shrunk to a point still gets its text. An empty text discards the object, unless
// it is the label of an arrow whose points lie apart: that arrow is stored.
std::optional<EditEnd> confirm(const GraphContext& graph, Sketch& sketch) {
    const Shape& shape = sketch.shape;
    const bool coincide = sketch.points_coincide(graph.canvas.device.units_per_pixel());

    if (sketch.fresh && sketch.drag)
        sketch.drag = false;
    else if (sketch.mode() == EditMode::Text)
        return shape.text.empty() && (coincide || !shape.labelled) ? EditEnd::Discard : EditEnd::Store;
    else if (shape.labelled && (coincide || on_last_point(sketch)))
        begin_label(sketch);
    else if (coincide)
        return remove_current_point(sketch);
    else if (!on_last_point(sketch))
        ++sketch.current;
    else if (shape.type == ObjectType::Polyline)
        add_point(sketch);
    else
        return EditEnd::Store;
    return std::nullopt;
}

} // namespace nuv::grafwin
