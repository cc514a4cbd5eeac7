#pragma once

#include "grafwin/render/graph_context.hpp"

namespace nuv::grafwin {

/// Draws a graph of any kind into its box, over whatever is there: all but its drawing objects and embedded graphs.
/// Throws `UserBreak` and `FatalError`.
void draw_graph(const GraphContext& graph);

} // namespace nuv::grafwin
