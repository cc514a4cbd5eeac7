#pragma once

#include "grafmenu/plotprep/builders/graph_description.hpp"
#include "grafmenu/plotprep/preparation.hpp"

namespace nuv::grafmenu {

/// Prepares the 2D graphs of values along their sequence of cases: line plots, sequential charts and the range chart.
void prep_line_series(Preparation& prep, GraphDescription& description);

} // namespace nuv::grafmenu
