#pragma once

#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/preparation.hpp"
#include "grafmenu/plotprep/statistics/moments.hpp"

namespace nuv::grafmenu {

/// Gives the first plot the ellipse that the user asks for round the first two plotted variables, whose moments these
/// are. Data on a straight line have none.
void prep_scatter_ellipse(const Preparation& prep, const PairMoments& moments, Builder2D& graph);

} // namespace nuv::grafmenu
