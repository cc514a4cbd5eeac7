#pragma once

#include "grafwin/window/graph_window_state.hpp"

namespace nuv::grafwin {

/// The lines between ".help_N" and ".end" in a help file, at most 25; none when there is no such page. Codes of
/// fields are quoted.
FormMarkup read_help_section(std::string_view contents, int page);

/// Lets the user leaf through the tutorial from a page, in text mode. Without its file it only beeps.
void help_tutorial(GraphWindowState& window, int page);

} // namespace nuv::grafwin
