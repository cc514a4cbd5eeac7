#pragma once

#include "grafwin/window/graph_window_state.hpp"

namespace nuv::grafwin {

/// Draws the embedded graphs and the drawing objects over the graph, and lets the user edit the one that is marked for
/// change. Embedded graphs whose files are gone are dropped.
void redraw_page_objects(GraphWindowState& window);

/// Lets the user draw a new object, and tells whether one was added.
bool draw_enter_object(GraphWindowState& window);

/// Lets the user name a graph file and draw a box for it, and tells whether it was embedded.
bool embed_graph_file(GraphWindowState& window, FileNaming naming);

} // namespace nuv::grafwin
