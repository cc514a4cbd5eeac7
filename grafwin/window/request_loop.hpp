#pragma once

#include "grafwin/window/graph_window.hpp"

namespace nuv::grafwin {

/// Serves the request that the program was started with, and then those of the menu. It ends only through
/// `exit_program` or `fatal_error`.
[[noreturn]] void run_request_loop(GraphWindow& window);

} // namespace nuv::grafwin
