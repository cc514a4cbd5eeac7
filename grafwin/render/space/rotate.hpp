#pragma once

#include "grafwin/render/graph_context.hpp"

namespace nuv::grafwin {

/// Lets the user move the eye round a small copy of a 3D graph: Enter keeps the new view point and Esc the old one.
/// Tells whether the graph must be drawn again. A contour plot has nothing to turn.
bool g3d_rotate_view(const GraphContext& graph);

} // namespace nuv::grafwin
