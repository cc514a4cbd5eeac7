#pragma once

#include "grafmenu/plotprep/builders/graph_description.hpp"
#include "grafmenu/plotprep/preparation.hpp"

namespace nuv::grafmenu {

/// Prepares the square and the rectangular matrix of scatterplots. Of too many cases it takes a random sample.
void prep_matrix_plot(Preparation& prep, GraphDescription& description);

} // namespace nuv::grafmenu
