#pragma once

#include "grafmenu/plotprep/builders/graph_description.hpp"
#include "grafmenu/plotprep/preparation.hpp"

namespace nuv::grafmenu {

/// Prepares the 3D and 4D graphs that show points, traces, or a surface or contours over them. Of a surface only the
/// method and the ranges are set: surfcalc computes its grid.
void prep_3d_plots(Preparation& prep, GraphDescription& description);

/// Prepares the surface of the user's formula between the user's limits. It reads no case.
void prep_function_plot_3d(Preparation& prep, GraphDescription& description);

} // namespace nuv::grafmenu
