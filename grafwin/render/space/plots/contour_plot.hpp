#pragma once

#include "grafwin/render/graph_context.hpp"

namespace nuv::grafwin {

/// Draws a 3D graph's surface as a map in a flat frame, with its titles and its legend.
void draw_contour_plot(const GraphContext& graph);

} // namespace nuv::grafwin
