#pragma once

#include "grafwin/render/graph_context.hpp"

namespace nuv::grafwin {

/// Draws a 2D graph: its one frame, its four layers or its panels, with titles and legend.
void g2d_show(const GraphContext& graph);

} // namespace nuv::grafwin
