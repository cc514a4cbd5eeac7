#pragma once

#include "grafwin/render/graph_context.hpp"

namespace nuv::grafwin {

/// Fills an area with a cell for each pair of variables. Rows and columns that the variables cannot fill are corrected
/// in the record.
void gmv_draw_matrix(const GraphContext& graph, Rect area);

} // namespace nuv::grafwin
