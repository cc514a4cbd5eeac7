#pragma once

#include "grafmenu/shell/menu/graph_menu_state.hpp"

namespace nuv::grafmenu {

/// Sets up the options of a request whose variables are collected, and lets the user edit them until they pass the
/// checks; with the options window switched off, only when they do not. False after Esc.
bool gopt_options_screen(FrontEnd front, GraphRequest& request);

} // namespace nuv::grafmenu
