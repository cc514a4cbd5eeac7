#pragma once

#include "grafwin/window/graph_window_state.hpp"

namespace nuv::grafwin {

/// Offers the command bar over the graph on the screen and carries its commands out, until one needs the request loop.
/// Those that lead to another program end this one.
Request run_internal_menu(GraphWindowState& window);

} // namespace nuv::grafwin
