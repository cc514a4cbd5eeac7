#pragma once

#include "records/graph_2d.hpp"

/// The settings that GENERAL/LAYOUT makes for all plots at once. Ignored plots have no part in them.
namespace nuv::editors {

/// The type and the figures that the plots share, or Mixed.
PlotType2D plots_common_type(const Graph2D& graph);
FiguresMode plots_common_figures(const Graph2D& graph);

/// Gives the plots the graph's type and its figures, unless that is Mixed.
void apply_global_type(const Graph2D& graph);
void apply_global_figures(const Graph2D& graph);

/// Gives a plot the options that its type starts with.
void plot_reset_type_options(PlotRecord2D& plot);

} // namespace nuv::editors
