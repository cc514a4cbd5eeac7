#pragma once

#include "grafwin/window/graph_window.hpp"

namespace nuv::grafwin {

/// Enters graphics mode and draws the window's graph, with its embedded graphs and drawing objects.
void show_graph(GraphWindow& window);

} // namespace nuv::grafwin
