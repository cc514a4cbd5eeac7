#pragma once

#include "grafwin/render/graph_context.hpp"
#include "grafwin/window/drawing/shape.hpp"

/// Between the stored units of drawing objects and embedded graphs, and device coordinates.
namespace nuv::grafwin {

/// What the objects of a graph are placed by.
struct ObjectSpace {
    Rect page;   ///< The whole drawing area.
    Rect target; ///< What the graph fills: the page, or the box that it is embedded in.
    std::optional<GraphScaling> world{};
};

/// The space of a graph that has been drawn. Only regular 2D graphs and 3D graphs have world coordinates.
ObjectSpace object_space(const GraphContext& graph);

/// How many of an object's points lie in the target.
enum class Visibility { Whole, Partial, Outside };

/// An object on the device. Points beyond the target are moved onto its edge.
struct PlacedShape {
    Shape shape;
    Visibility visibility;
    bool first_point_inside;
};

PlacedShape object_to_screen(const DrawObject& object, const ObjectSpace& space);
PlacedShape object_to_screen(const EmbeddedGraph& embedded, const ObjectSpace& space);

/// Writes a shape on the page into its record. A record that the shape has not moved from keeps its place exactly.
void object_store(const Shape& shape, const ObjectSpace& space, DrawObject& object);
void object_store(const Shape& shape, const ObjectSpace& space, EmbeddedGraph& embedded);

/// A point of the page in the units of fixed objects, 0..9999.
Point page_units(Point point, Rect page);

/// Turns a text or line of an old graph file into a text or an arrow. Other objects stay as they are.
void convert_old_object(DrawObject& object, const ObjectSpace& space);

} // namespace nuv::grafwin
