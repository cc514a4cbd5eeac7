#pragma once

#include "grafwin/window/graph_window_state.hpp"

/// The commands of the FILE pull-up. They work on `current_name`, and a file that fails ends the program.
namespace nuv::grafwin {

/// Replaces the graph by that of a file. False: the user cancelled.
bool load_graph_file(GraphWindowState& window, FileNaming naming);

/// Replaces the graph's data by those of a file. False: the user cancelled.
bool merge_graph_file(GraphWindowState& window, FileNaming naming);

/// Saves the graph. After a failure an older file of that name is as it was.
void save_graph_file(GraphWindowState& window);

} // namespace nuv::grafwin
