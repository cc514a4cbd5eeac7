#pragma once

#include "grafwin/render/graph_context.hpp"

namespace nuv::grafwin {

/// Draws a 3D graph.
void g3d_show(const GraphContext& graph);

/// Goes on with the strata that a stopped animation has left out.
void g3d_redraw_data(const GraphContext& graph);

} // namespace nuv::grafwin
