#pragma once

#include "grafmenu/plotprep/builders/graph_description.hpp"
#include "grafmenu/plotprep/preparation.hpp"

namespace nuv::grafmenu {

/// Prepares the normal and the half-normal probability plot: the ordered values against their expected normal values.
void prep_probability_plot(Preparation& prep, GraphDescription& description);

} // namespace nuv::grafmenu
