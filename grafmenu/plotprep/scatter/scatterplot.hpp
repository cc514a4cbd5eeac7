#pragma once

#include "grafmenu/plotprep/builders/graph_description.hpp"
#include "grafmenu/plotprep/preparation.hpp"

namespace nuv::grafmenu {

/// Prepares the regular, multiple, double-Y, layered and categorized scatterplots, the 2D fits and the Voronoi plot.
void prep_scatter_fit(Preparation& prep, GraphDescription& description);

/// Prepares the general function plot, which reads no data.
void prep_function_plot(Preparation& prep, GraphDescription& description);

} // namespace nuv::grafmenu
