#pragma once

#include "grafmenu/shell/menu/graph_menu_state.hpp"

namespace nuv::grafmenu {

/// A font that graphs can be lettered in.
struct FontChoice {
    std::string name;
    int number = 0;
};

/// What the global options menu needs to know beyond the GraphMenuState.
struct GlobalOptionsContext {
    /// At least one; the first is the built-in font.
    std::span<const FontChoice> fonts;
    /// An earlier run has left a graph whose style could be saved.
    bool has_earlier_graph = false;
    bool user_menu_full = false;
};

/// The menu behind "z - global options". It gives a result when the user has chosen one of its commands.
std::optional<MenuResult> global_options_menu(FrontEnd front, const GlobalOptionsContext& context);

} // namespace nuv::grafmenu
