#pragma once

#include "codes/graph_number.hpp"
#include "grafmenu/shell/console.hpp"

namespace nuv::grafmenu {

/// Shows the graph's page of "help-scr.txt" at the left of the screen for as long as the window lives.
Window gopt_side_help(Console& console, GraphNumber graph);

} // namespace nuv::grafmenu
