#pragma once

#include "grafwin/window/graph_window_state.hpp"

namespace nuv::grafwin {

/// Serves the request that the program was started with, and then those of the menu. It ends only through
/// `exit_program` or `fatal_error`.
[[noreturn]] void run_request_loop(GraphWindowState& window);

} // namespace nuv::grafwin
