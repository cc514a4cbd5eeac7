#pragma once

#include "grafmenu/shell/menu/graph_menu_state.hpp"

/// The main menu's state on its way through the shared block, from one run to the next.
namespace nuv::grafmenu {

/// Takes the state over from the last run. A condition is handed on as text, and marked to be compiled again.
void load_settings_area(FrontEnd front, const SettingsArea& area);

/// Leaves the state for the next run.
void store_settings_area(FrontEnd front, SettingsArea& area);

} // namespace nuv::grafmenu
