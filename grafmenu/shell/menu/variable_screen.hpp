#pragma once

#include "grafmenu/shell/menu/graph_menu_state.hpp"

namespace nuv::grafmenu {

/// Lets the user give variables to the graph's roles, and collects them into the request. False after Esc.
/// The window stays on the screen.
bool gopt_batch_variables(FrontEnd front, GraphRequest& request);

} // namespace nuv::grafmenu
