#pragma once

#include "grafmenu/plotprep/builders/graph_description.hpp"
#include "grafmenu/plotprep/preparation.hpp"

namespace nuv::grafmenu {

/// Prepares the 3D line graph and the block plot: the cases along X, and a ribbon or a wall for each variable along Y.
void prep_3d_line_plots(Preparation& prep, GraphDescription& description);

} // namespace nuv::grafmenu
