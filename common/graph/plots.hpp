#pragma once

#include "records/graph_2d.hpp"

namespace nuv {

/// Whether a slot's points show in the graph: it has a plot type, or holds the other ends of a range plot.
bool plot_shows_points(const Graph2D& graph, int slot);

/// Whether the graph has no plots but pies, and so needs no axes.
bool is_pie_only(const Graph2D& graph);

/// How far boxes reach beyond their points, in data units.
struct BoxMargins {
    float x = 0;
    float y = 0;
};

/// Half the width of a plot's boxes, across their direction; nothing for a plot without boxes.
BoxMargins box_margins(const PlotRecord2D& plot);

} // namespace nuv
