#pragma once

#include "grafwin/window/drawing/editor/sketch.hpp"
#include "grafwin/window/graph_window_state.hpp"

namespace nuv::grafwin {

/// Lets the user shape a sketch over the graph, and leaves the screen as it was. When it ends with `EditEnd::Help`,
/// the request is queued in the window.
EditEnd draw_editor_run(GraphWindowState& window, Sketch& sketch);

} // namespace nuv::grafwin
