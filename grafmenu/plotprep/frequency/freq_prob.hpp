#pragma once

#include "grafmenu/plotprep/builders/graph_description.hpp"
#include "grafmenu/plotprep/preparation.hpp"

namespace nuv::grafmenu {

/// Prepares the graphs of cases counted by their values: the frequency scatterplot, and the normal and the half-normal
/// probability plot.
void prep_freq_prob(Preparation& prep, GraphDescription& description);

} // namespace nuv::grafmenu
