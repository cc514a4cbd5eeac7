#pragma once

#include "grafmenu/plotprep/builders/graph_description.hpp"
#include "grafmenu/plotprep/preparation.hpp"

namespace nuv::grafmenu {

/// Prepares the faces, stars and other icons: one for each of the first 256 cases.
void prep_icon_plot(Preparation& prep, GraphDescription& description);

} // namespace nuv::grafmenu
