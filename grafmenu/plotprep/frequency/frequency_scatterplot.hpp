#pragma once

#include "grafmenu/plotprep/builders/graph_description.hpp"
#include "grafmenu/plotprep/preparation.hpp"

namespace nuv::grafmenu {

/// Prepares the scatterplot whose markers grow with the number of cases that share a point.
void prep_frequency_scatterplot(Preparation& prep, GraphDescription& description);

} // namespace nuv::grafmenu
