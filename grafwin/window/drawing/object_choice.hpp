#pragma once

#include "grafwin/window/graph_window_state.hpp"

/// These write the numbers beside the drawing objects or embedded graphs, and ask for one. That one is deleted, or
/// marked to be edited when the graph is drawn again. They tell whether one was.
namespace nuv::grafwin {

bool select_drawing_object(GraphWindowState& window, ObjectAction action);
bool select_embedded_graph(GraphWindowState& window, ObjectAction action);

} // namespace nuv::grafwin
