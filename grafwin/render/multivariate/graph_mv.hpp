#pragma once

#include "grafwin/render/graph_context.hpp"

namespace nuv::grafwin {

/// Draws an icon graph or a matrix graph, with its titles.
void gmv_show(const GraphContext& graph);

} // namespace nuv::grafwin
