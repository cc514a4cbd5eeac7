#pragma once

#include "grafwin/window/graph_window_state.hpp"

namespace nuv::grafwin {

/// Enters graphics mode and draws the window's graph as it was last stored, with its embedded graphs and drawing
/// objects.
void show_graph(GraphWindowState& window);

} // namespace nuv::grafwin
