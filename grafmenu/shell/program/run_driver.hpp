#pragma once

#include "grafmenu/shell/menu/graph_runner.hpp"

namespace nuv::grafmenu {

/// One run of the front end: it takes over the settings of the last run, runs the main menu and leaves the settings
/// for the next. A fatal exit ends it with `MenuResult::Leave`, as Esc in the menu does.
MenuResult shell_run(Console& console, DataSet& data, HandOver& hand_over, const GraphPreparer& prepare_graph);

} // namespace nuv::grafmenu
