/*
 * Draws a menu of one or more columns and applies single keys to it. The texts are first turned
 * into a list of entries without the gaps, each with its item number and grid place. A hot key is
 * looked up among these entries; other keys move through a grid by `list_nav_key`, going on until
 * an entry is reached. The selected item is the state that lasts between calls.
 */
#include "grafmenu/shell/dialogs/menu.hpp"

#include "common/text/strings.hpp"
#include "grafmenu/shell/dialogs/list_view.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

/// An item that is no gap, with its place in the menu's grid.
struct Entry {
    int item, row, column;
    // This views a string of the menu, so the entries are valid only as long as the menu's items
    // stay unchanged.
    std::string_view text;
};

std::vector<Entry> entries_of(const MenuRecord& menu) {
    std::vector<Entry> entries;
    int item = 0;
    for (int column = 0; column < std::ssize(menu.columns); ++column) {
        const std::vector<std::string>& texts = menu.columns[column].items;
        // `item` also counts the gaps: with "A", "", "B" in the first column, B is item 2 and the
        // second column begins at item 3.
        for (int row = 0; row < std::ssize(texts); ++row, ++item)
            if (!texts[row].empty())
                entries.push_back({item, row, column, texts[row]});
    }
    return entries;
}

bool has_function_key(std::string_view text) {
    return text.size() > 1 && text[0] == 'F' && is_digit(text[1]);
}

KeyCode hot_key_of(const Entry& entry) {
    if (!has_function_key(entry.text))
        return key::typed(entry.text[0]);
    // "F10" has to be tested first, because its first digit alone would give F1.
    return key::f(entry.text.starts_with("F10") ? 10 : entry.text[1] - '0');
}

/// The menu as a grid that shows whole, with the highlight on the selected item.
ListView grid_of(const std::vector<Entry>& entries, int selected) {
    ListView grid;
    for (const Entry& entry : entries) {
        // Visible and total sizes are equal, so nothing can scroll and the cursor alone is the
        // grid place.
        grid.rows.visible = grid.rows.total = std::max(grid.rows.total, entry.row + 1);
        grid.columns.visible = grid.columns.total = std::max(grid.columns.total, entry.column + 1);
        if (entry.item == selected) {
            grid.rows.cursor = entry.row;
            grid.columns.cursor = entry.column;
        }
    }
    return grid;
}

/// The key that goes on from a gap on which `key` has landed.
KeyCode continuation(KeyCode key, const ListAxis& columns) {
    // Jumps become single steps, so that the search does not leap over entries. Left in the first
    // column and right in the last turn into up and down. In a menu with columns of 3 items and 1,
    // right from the third item lands on an empty place, goes on as down and wraps to the first
    // item.
    switch (key) {
    case key::left: return columns.cursor == 0 ? key::up : key;
    case key::right: return columns.cursor == columns.total - 1 ? key::down : key;
    case key::page_up:
    case key::end: return key::up;
    case key::page_down:
    case key::home: return key::down;
    case key::ctrl_left: return key::left;
    case key::ctrl_right: return key::right;
    default: return key;
    }
}

/// The item to which a cursor key leads.
std::optional<int> item_reached(const std::vector<Entry>& entries, int selected, KeyCode key, ListKeys keys) {
    ListView grid = grid_of(entries, selected);
    // With wrap on, a cursor key always succeeds, so without the test for entries an empty menu
    // would loop for ever.
    while (!entries.empty() && list_nav_key(grid, key, keys)) {
        for (const Entry& entry : entries)
            if (entry.row == grid.rows.cursor && entry.column == grid.columns.cursor)
                return entry.item;
        key = continuation(key, grid.columns);
    }
    return std::nullopt;
}

} // namespace

Place MenuRecord::place_of(int item) const {
    for (const MenuColumn& list : columns) {
        if (item < std::ssize(list.items))
            return {row + item, list.column};
        // Whole columns are taken off until the item falls inside one: after a column of 3, item 4
        // is index 1 of the next.
        item -= static_cast<int>(list.items.size());
    }
    return {row, 1};
}

void menu_draw(Screen& screen, const MenuRecord& menu, Highlight highlight) {
    for (const Entry& entry : entries_of(menu)) {
        const Place at = menu.place_of(entry.item);
        const bool current = highlight == Highlight::Shown && entry.item == menu.selected;
        // The blank in front is written one column to the left, so a column must start at 2 or
        // more.
        screen.write({at.row, at.column - 1}, " " + std::string(entry.text) + " ", current ? Ink::Prompt : Ink::Normal);
        // Three characters cover "F10", or "F4" and its blank. The current item keeps a single ink
        // throughout.
        if (!current)
            screen.write_hotkey(at, entry.text, has_function_key(entry.text) ? 3 : 1);
    }
}

MenuStep menu_select(Console& console, MenuRecord& menu, KeyCode key) {
    const std::vector<Entry> entries = entries_of(menu);
    // The first match wins if two items share a hot key.
    const auto chosen = std::ranges::find(entries, key, hot_key_of);
    const std::optional<int> item =
        chosen != entries.end() ? chosen->item
                                : item_reached(entries, menu.selected, key, {.wrap = !console.keys.from_mouse()});
    if (!item)
        return MenuStep::Unused;
    menu.selected = *item;
    menu_draw(console.screen, menu);
    return chosen != entries.end() ? MenuStep::Chosen : MenuStep::Moved;
}

} // namespace nuv::grafmenu
