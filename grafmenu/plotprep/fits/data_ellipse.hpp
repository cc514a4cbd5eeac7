#pragma once

#include "grafmenu/plotprep/preparation.hpp"
#include "grafmenu/plotprep/statistics/moments.hpp"
#include "records/graph_2d.hpp"

namespace nuv::grafmenu {

/// Gives a plot the ellipse that the user asks for round the first two plotted variables, whose moments these are.
/// Data on a straight line have none.
void prep_scatter_ellipse(const Preparation& prep, const PairMoments& moments, PlotRecord2D& plot);

} // namespace nuv::grafmenu
