#pragma once

#include "grafwin/render/graph_context.hpp"

/// Drawing what the user has put over a graph. The one that the record names as being changed is left out.
namespace nuv::grafwin {

/// Draws the drawing objects of a graph that has been drawn, in their order.
void draw_objects(const GraphContext& graph);

/// Draws its embedded graphs, each with its own objects, and then its own objects.
void draw_all_objects(const GraphContext& graph);

} // namespace nuv::grafwin
