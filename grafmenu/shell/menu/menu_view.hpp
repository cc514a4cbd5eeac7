#pragma once

#include "grafmenu/shell/dialogs/menu.hpp"
#include "grafmenu/shell/menu/graph_menu_state.hpp"
#include "grafmenu/shell/menu/user_graphs.hpp"

namespace nuv::grafmenu {

/// The upper part of the main screen: the column of categories, the box of the current category's graphs and the small
/// menu below that box. It moves the place in the menu that the GraphMenuState holds.
class MenuView {
public:
    /// Which of the three has the keys.
    enum class Focus { Categories, Subtypes, SideMenu };

    explicit MenuView(FrontEnd front) : front_(front) {}

    /// Clears the screen and draws all but the front panel.
    void draw();

    /// Says " Wait ... " in place of the hint on what Enter does.
    void show_wait();

    /// Applies a cursor key, a category's letter, a digit, or Space in the category column.
    void navigate(KeyCode key);

    /// The items below the box of graphs: "b - Batch:", for the basic plots only, and "z - global options".
    MenuRecord side_menu() const;

    /// Takes a new list of user graphs, and keeps the place in the menu inside it.
    void set_user_graphs(std::vector<UserGraph> graphs);
    const std::vector<UserGraph>& user_graphs() const { return user_graphs_; }

    /// The user graph under the highlight; null in the other categories.
    const UserGraph* current_user_graph() const;

    Focus focus = Focus::Categories;

private:
    MenuRecord category_menu() const;
    MenuRecord subtype_menu() const;
    int subtype_count() const;
    void draw_subtypes();
    void draw_side_menu();
    void draw_hints();

    FrontEnd front_;
    std::vector<UserGraph> user_graphs_;
};

/// Writes "ON " or "OFF".
void gmenu_show_on_off(Screen& screen, Place at, bool on);

} // namespace nuv::grafmenu
