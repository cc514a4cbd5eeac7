#pragma once

#include "codes/axes.hpp"
#include "grafmenu/shell/menu/graph_request.hpp"

namespace nuv::grafmenu {

/// The gridlines that a new 2D graph starts with; nothing leaves them as the preparation has set them.
std::optional<GridMode> default_gridlines(const GraphRequest& request);

} // namespace nuv::grafmenu
