/*
 * Converts objects between their stored form and shapes in device units. Fixed objects are stored
 * relative to the page; dynamic ones are tied to a point in world coordinates and grow and shrink
 * with the axes. object_to_screen builds a map from an ObjectSpace and applies it to the stored
 * points, and object_store goes the other way, touching the stored position only if the shape has
 * changed place. Embedded graphs take the same path by posing as boxes. Objects of the old types
 * must pass through convert_old_object first, since the maps expect the present meaning of the
 * place fields.
 */
#include "grafwin/window/drawing/placement.hpp"

#include <cmath>
#include <limits>

namespace nuv::grafwin {
namespace {

using StoredPoints = std::vector<StoredPoint>;

/// The stored lengths of a page.
constexpr double fixed_units = 9999, dynamic_units = 999.9;

/// Keeps a scale that comes from a file, or from extreme axes, within what can be drawn.
double usable_factor(double factor) {
    constexpr double limit = 1000;
    // The sign is dropped and 0, infinity and NaN become 1, so -2 gives 2 and 0.0001 gives 0.001.
    // A zero page length in the callers' divisions ends up here as well.
    return std::isfinite(factor) && factor != 0 ? std::clamp(std::abs(factor), 1 / limit, limit) : 1;
}

std::int16_t stored_value(double value) {
    using Limits = std::numeric_limits<std::int16_t>;
    // Clamped before the narrowing, so that 40000 becomes 32767 and does not wrap to a negative
    // number.
    return static_cast<std::int16_t>(std::clamp<int>(float_to_offset(value), Limits::min(), Limits::max()));
}

float stored_float(double value) {
    constexpr double limit = std::numeric_limits<float>::max();
    // NaN is sorted out first because clamp would let it through. Infinities become the largest
    // float, which keeps the conversion defined.
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -limit, limit));
}

/// A linear map from stored units to the device, by one pair of corresponding points.
struct StoredToDevice {
    // from is the stored point that lands on to, and unit is the number of device units for one
    // stored unit. scale plays no part in mapping points; it is handed on to the shape.
    StoredPoint from;
    RealPoint to;
    RealPoint unit;
    ViewScale scale;

    Point operator()(StoredPoint point) const {
        return {float_to_offset(to.x + (point.x - from.x) * unit.x),
                float_to_offset(to.y + (point.y - from.y) * unit.y)};
    }
};

StoredToDevice page_map(const ObjectSpace& space, double units) {
    const double width = width_of(space.target), height = height_of(space.target);
    return {.from = {},
            .to = {static_cast<double>(space.target.x1), static_cast<double>(space.target.y1)},
            .unit = {width / units, height / units},
            .scale = {usable_factor(width / width_of(space.page)), usable_factor(height / height_of(space.page))}};
}

StoredToDevice world_map(const ObjectPlace& place, const GraphScaling& world, Rect page) {
    const double width = width_of(page), height = height_of(page);
    // An axis factor of 50 on a page 1000 wide with a stored scale_x of 20 gives 50 / 1000 * 20 =
    // 1. If the axis range is halved, the factor becomes 100 and the shape is drawn twice as wide.
    const ViewScale scale{usable_factor(world.x_factor / width * place.scale_x),
                          usable_factor(world.y_factor / height * place.scale_y)};
    // The first stored point is pinned to the anchor's place in the world, so the other points
    // count only by their distance from it.
    return {.from = place.box[0],
            .to = {world.origin.x + (double{place.anchor_x} - world.x_min) * world.x_factor,
                   world.origin.y + (double{place.anchor_y} - world.y_min) * world.y_factor},
            .unit = {scale.x * width / dynamic_units, scale.y * height / dynamic_units},
            .scale = scale};
}

/// A dynamic object whose graph has lost its world coordinates stays where it stood on the page.
StoredToDevice map_of(const DrawObject& object, const ObjectSpace& space) {
    if (object.mode != ObjectMode::Dynamic)
        return page_map(space, fixed_units);
    return space.world ? world_map(object.place, *space.world, space.page) : page_map(space, dynamic_units);
}

StoredPoints stored_points(const DrawObject& object) {
    // A text has a single point; the second place in its box carries no position of its own.
    if (object.type == ObjectType::Text)
        return {object.place.box[0]};
    StoredPoints points(object.place.box.begin(), object.place.box.end());
    if (object.type == ObjectType::Polyline)
        for (const StoredPoint point : object.tail.points) {
            // The first two points of a polyline are in the box and the others in the tail. The
            // limit counts both, and ends the loop even if no end mark turns up.
            if (point.x == PolylineTail::end_mark || std::ssize(points) == max_polyline_points)
                break;
            points.push_back(point);
        }
    return points;
}

// Measures from the page's corner: a point 1111 units into a page 3333 wide is stored as 3333 when
// the page counts 9999 units.
StoredPoint in_units(Point point, Rect page, RealPoint units) {
    return {stored_value((point.x - page.x1) * units.x / width_of(page)),
            stored_value((point.y - page.y1) * units.y / height_of(page))};
}

StoredPoints stored_points(const Shape& shape, Rect page) {
    // Dynamic points are divided by the shape's scale because the maps multiply by it again when
    // the object is drawn.
    const RealPoint units = shape.mode == ObjectMode::Dynamic
                                ? RealPoint{dynamic_units / shape.scale.x, dynamic_units / shape.scale.y}
                                : RealPoint{fixed_units, fixed_units};
    StoredPoints points;
    for (const Point point : shape.points)
        points.push_back(in_units(point, page, units));
    return points;
}

/// The factors make the graph's present scales give the shape's present size.
void attach_to_world(ObjectPlace& place, const Shape& shape, const GraphScaling& world, Rect page) {
    const Point first = shape.points.front() - world.origin;
    // This reverses world_map. With a scale of 1, a page 1000 wide and an axis factor of 50,
    // scale_x becomes 1 * 1000 / 50 = 20, from which world_map gets back 1.
    place.anchor_x = stored_float(world.x_min + first.x / double{world.x_factor});
    place.anchor_y = stored_float(world.y_min + first.y / double{world.y_factor});
    place.scale_x = stored_float(shape.scale.x * width_of(page) / world.x_factor);
    place.scale_y = stored_float(shape.scale.y * height_of(page) / world.y_factor);
}

PolylineTail tail_of(const StoredPoints& points) {
    PolylineTail tail{};
    // Needs at least the two points that go into the box, and room in the tail for the mark behind
    // the last one.
    std::copy(points.begin() + 2, points.end(), tail.points.begin())->x = PolylineTail::end_mark;
    return tail;
}

// Gives an embedded graph the form of a box object, so that the functions for drawing objects can
// place and store it. What it has no field for stays at the defaults.
DrawObject box_of(const EmbeddedGraph& embedded) {
    DrawObject box = default_draw_object;
    box.type = ObjectType::Box;
    box.place = embedded.place;
    box.line = embedded.line;
    box.mode = embedded.mode;
    box.background = embedded.background;
    return box;
}

/// An old line has its points in device units, and the world coordinates of the second one in place of the factors.
void convert_old_line(ObjectPlace& place, Rect page, RealPoint unscaled) {
    const auto factor = [](double page_length, double world_length, int stored_length, double otherwise) {
        // The line's length in device units over its length in the world is the old axis factor.
        // On a page 1000 wide, 200 units for a world length of 4 give 1000 * 4 / 200 = 20, which
        // is a scale of 1. A line with no extent in one direction says nothing about that axis and
        // takes the fallback.
        return stored_float(stored_length == 0 ? otherwise : page_length * world_length / stored_length);
    };
    const auto [from, to] = place.box;
    place.scale_x = factor(width_of(page), place.scale_x - place.anchor_x, to.x - from.x, unscaled.x);
    place.scale_y = factor(height_of(page), place.scale_y - place.anchor_y, to.y - from.y, unscaled.y);
    for (StoredPoint& point : place.box)
        point = in_units({page.x1 + point.x, page.y1 + point.y}, page, {dynamic_units, dynamic_units});
}

} // namespace

ObjectSpace object_space(const GraphContext& graph) {
    const SharedRecord& record = graph.record;
    const bool has_world = record.graph_kind == GraphKind::Graph3D ||
                           (record.graph_kind == GraphKind::Graph2D && record.g2d.mode == Graph2DMode::Regular);
    // The scaling is taken from the drawn graph. Other kinds of graph get no world, and their
    // dynamic objects are then placed by the page.
    return {
        .page = graph.canvas.area.rect, .target = graph.box, .world = has_world ? graph.drawn.scaling : std::nullopt};
}

PlacedShape object_to_screen(const DrawObject& object, const ObjectSpace& space) {
    const StoredToDevice map = map_of(object, space);
    Shape shape{.type = object.type,
                .mode = object.mode == ObjectMode::Dynamic ? ObjectMode::Dynamic : ObjectMode::Fixed,
                .line = object.line,
                .background = object.background,
                .text_attrs = object.text_attrs,
                .labelled = object.type == ObjectType::Arrow && object.has_text(),
                .text = object.has_text() ? object.text.str() : "",
                .scale = map.scale};

    std::size_t inside = 0;
    for (const StoredPoint stored : stored_points(object)) {
        // A point counts as inside if pulling it into the target leaves it where it was. Two of
        // three such points make the shape Partial. There is at least one point, so front() below
        // is valid.
        shape.points.push_back(nearest_within(map(stored), space.target));
        inside += shape.points.back() == map(stored);
    }
    return {.shape = shape,
            .visibility = inside == shape.points.size() ? Visibility::Whole
                          : inside > 0                  ? Visibility::Partial
                                                        : Visibility::Outside,
            .first_point_inside = shape.points.front() == map(object.place.box[0])};
}

PlacedShape object_to_screen(const EmbeddedGraph& embedded, const ObjectSpace& space) {
    PlacedShape placed = object_to_screen(box_of(embedded), space);
    placed.shape.box_frame = embedded.frame == BoxFrame::Off ? BoxFrame::Off : BoxFrame::On;
    // The shape's text carries the file name, which draw_embedded_graph reads and object_store
    // writes back.
    placed.shape.text = embedded.file_name.str();
    return placed;
}

void object_store(const Shape& shape, const ObjectSpace& space, DrawObject& object) {
    const Shape before = object_to_screen(object, space).shape;
    // If only colours or other attributes changed, the stored points are kept. Storing the shape's
    // points again would round them, and would fix points outside the target at the place they
    // were pulled to.
    const bool moved = shape.points != before.points || shape.mode != before.mode;
    // This has to be read before object.type is overwritten, because the old type decides how many
    // points the object holds.
    const StoredPoints points = moved ? stored_points(shape, space.page) : stored_points(object);
    if (moved && shape.mode == ObjectMode::Dynamic && space.world)
        attach_to_world(object.place, shape, *space.world, space.page);
    // A text has only one point, so the index becomes 0 and both places in the box receive it.
    object.place.box = {points.front(), points[std::min<std::size_t>(1, points.size() - 1)]};

    object.type = shape.type;
    object.mode = shape.mode;
    object.line = shape.line;
    object.background = shape.background;
    object.text_attrs = shape.text_attrs;
    object.arrow_text = shape.labelled && !shape.text.empty() ? DrawObject::labelled : 0;
    if (shape.type == ObjectType::Polyline)
        object.tail = tail_of(points);
    else
        object.text = shape.has_text() ? shape.text : "";
}

void object_store(const Shape& shape, const ObjectSpace& space, EmbeddedGraph& embedded) {
    // Starting from the present values lets the overload for drawing objects find out whether the
    // box moved.
    DrawObject box = box_of(embedded);
    object_store(shape, space, box);
    embedded.place = box.place;
    embedded.line = box.line;
    embedded.mode = box.mode;
    embedded.background = box.background;
    embedded.frame = shape.box_frame.value_or(BoxFrame::Off);
    embedded.file_name = shape.text;
}

Point page_units(Point point, Rect page) {
    const StoredPoint stored = in_units(point, page, {fixed_units, fixed_units});
    return {stored.x, stored.y};
}

void convert_old_object(DrawObject& object, const ObjectSpace& space) {
    const GraphScaling world = space.world.value_or(GraphScaling{});
    // Put into world_map, these factors give the scale of target to page, which is 1 where the
    // graph fills the page.
    const RealPoint unscaled{width_of(space.target) / double{world.x_factor},
                             height_of(space.target) / double{world.y_factor}};
    ObjectPlace& place = object.place;
    // Each old type is replaced by a present one, so calling this again on the same object changes
    // nothing.
    switch (object.type) {
    case ObjectType::OldDynamicText:
        place.scale_x = stored_float(unscaled.x);
        place.scale_y = stored_float(unscaled.y);
        object.type = ObjectType::Text;
        break;
    case ObjectType::OldFixedText:
        place.scale_x = place.scale_y = 1;
        object.type = ObjectType::Text;
        break;
    case ObjectType::OldLine:
        convert_old_line(place, space.page, unscaled);
        object.type = ObjectType::Arrow;
        break;
    default: break;
    }
}

} // namespace nuv::grafwin
