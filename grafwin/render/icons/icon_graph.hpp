#pragma once

#include "grafwin/render/graph_context.hpp"

namespace nuv::grafwin {

/// Fills an area with an icon for each case, row by row from the top left, and with the legend if that is on.
/// The variables' scales and an automatic number of rows and columns are left in the record.
void gmv_draw_icons(const GraphContext& graph, Rect area);

} // namespace nuv::grafwin
