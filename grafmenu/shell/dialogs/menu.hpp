#pragma once

#include "grafmenu/shell/console.hpp"

namespace nuv::grafmenu {

/// The items of a menu that stand below each other. An item is chosen by its first character, or by the function
/// key that it begins with ("F4 - ..."). An empty text is a gap, which the highlight steps over.
struct MenuColumn {
    /// Where the texts begin; each has a blank before and after it.
    int column = 2;
    std::vector<std::string> items{};
};

/// A menu and its highlight. Items count from 0, down the first column and then down the next, gaps included.
struct MenuRecord {
    /// The row of the first items.
    int row = 1;
    std::vector<MenuColumn> columns{};
    int selected = 0;

    /// Where the text of an item begins.
    Place place_of(int item) const;
};

/// What a key did in a menu.
enum class MenuStep {
    /// It was the hot key of the item that is now selected.
    Chosen,
    /// It was a cursor key.
    Moved,
    /// The caller is to interpret it: Enter, Esc, Space, other keys, and the mouse at the menu's edge.
    Unused,
};

enum class Highlight { Shown, Hidden };

/// Draws all items.
void menu_draw(Screen& screen, const MenuRecord& menu, Highlight highlight = Highlight::Shown);

/// Applies one key, and draws the menu again if it was used. The caller owns the loop.
MenuStep menu_select(Console& console, MenuRecord& menu, KeyCode key);

} // namespace nuv::grafmenu
