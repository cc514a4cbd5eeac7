#pragma once

#include "records/graph_3d.hpp"

namespace nuv::editors {

/// The columns that the picture takes at the left of the screen.
inline constexpr int type_picture_width = 23;

/// Sketches the graph's type, with the edges and tick marks that are switched on.
void spec3d_type_picture(const Graph3D& graph);

} // namespace nuv::editors
