#pragma once

#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/preparation.hpp"

namespace nuv::grafmenu {

/// Makes a 2D graph a grid of panels, one for each cell of its category variables, with their captions and the user's
/// choice of scales. A graph without category variables is left as it is. In a `swapped` grid the second variable's
/// categories stand across the columns and the first one's down the rows, as a graph whose category axis runs upwards
/// shows them.
void lay_out_panels(const Preparation& prep, Builder2D& graph, bool swapped);

} // namespace nuv::grafmenu
