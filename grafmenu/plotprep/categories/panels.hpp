#pragma once

#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/preparation.hpp"

namespace nuv::grafmenu {

/// Makes a 2D graph a grid of panels, one for each cell of its category variables, with their captions and the user's
/// choice of scales. A graph without category variables is left as it is.
void lay_out_panels(const Preparation& prep, Builder2D& graph);

} // namespace nuv::grafmenu
