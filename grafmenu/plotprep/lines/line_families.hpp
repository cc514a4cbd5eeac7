#pragma once

#include "grafmenu/plotprep/builders/graph_description.hpp"
#include "grafmenu/plotprep/preparation.hpp"

namespace nuv::grafmenu {

/// Prepares the graphs drawn from the cases in their sequence: line plots, sequential and range charts, icons, the xy
/// matrices, and the 3D line graph and block plot.
void prep_line_plots(Preparation& prep, GraphDescription& description);

} // namespace nuv::grafmenu
