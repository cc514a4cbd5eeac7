#pragma once

#include "grafwin/window/graph_window_state.hpp"

namespace nuv::grafwin {

/// Runs `draw` for the device of `print_request` behind a text screen that says where the output goes, delivers the
/// output and adds it to the job list. On the screen the picture stays until a key is pressed.
void batch_print(GraphWindowState& window, const std::function<void()>& draw, PrintRun run);

} // namespace nuv::grafwin
