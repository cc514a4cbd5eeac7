#pragma once

#include "grafmenu/shell/menu/graph_runner.hpp"

namespace nuv::grafmenu {

/// The graphics main menu. It runs until a graph is prepared, a command is chosen or the user leaves.
MenuResult gmenu_main_loop(FrontEnd front, HandOver& hand_over, const GraphPreparer& prepare_graph);

} // namespace nuv::grafmenu
