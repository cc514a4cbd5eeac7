#pragma once

#include "grafwin/render/graph_context.hpp"

namespace nuv::grafwin {

/// Fills an area with a frame for each category of one variable, or for each pair of categories of two.
/// Ends the program with `ErrorNumber::FrameDraw` when they are too many to leave any room for the plots.
void g2d_draw_categorized(const GraphContext& graph, Rect area);

} // namespace nuv::grafwin
