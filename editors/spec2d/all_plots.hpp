#pragma once

#include "records/graph_2d.hpp"

/// The settings that GENERAL/LAYOUT makes for all plots at once. Ignored plots have no part in them.
namespace nuv::editors {

/// Gives the graph the type and the figures that its plots share, or Mixed.
void note_common_settings(Graph2D& graph);

/// Gives the plots the graph's type and its figures, unless that is Mixed.
void apply_global_type(const Graph2D& graph);
void apply_global_figures(const Graph2D& graph);

/// Whether a type joins its points, and so may have an area and markers besides.
constexpr bool is_line_type(PlotType2D type) {
    return type == PlotType2D::Line || type == PlotType2D::Step;
}

/// Gives a plot the options that its type starts with.
void plot_reset_type_options(PlotRecord2D& plot);

} // namespace nuv::editors
