#pragma once

#include "codes/axes.hpp"
#include "grafmenu/shell/menu/graph_spec_block.hpp"

namespace nuv::grafmenu {

/// The gridlines that a new 2D graph starts with; nothing leaves them as the preparation has set them.
std::optional<GridMode> default_gridlines(const GraphSpecBlock& request);

} // namespace nuv::grafmenu
