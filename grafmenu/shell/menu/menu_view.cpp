/*
 * Draws the category column, the box of graphs, the side menu and the hints, and moves the
 * highlight among them on key presses. The menu records are built afresh from the shared
 * GraphMenuState on each call, so drawing and key handling work from the same items. Only the
 * focus and the user graph list are kept in the view itself. The state counts graph types and
 * subtypes from 1 while a record's selection counts from 0, so each crossing adds or takes one.
 * navigate changes the state without calling draw.
 */
#include "grafmenu/shell/menu/menu_view.hpp"

#include "common/text/strings.hpp"
#include "grafmenu/shell/screen/decorations.hpp"

#include <utility>

namespace nuv::grafmenu {
namespace {

constexpr int frame_height = 23;
constexpr int first_row = 4;
constexpr int category_column = 8;
constexpr int box_column = 36;
constexpr int last_side_row = 16;
constexpr Place execute_hint{16, 58};

/// Draws a menu of one column in a frame, which is double while the menu has the keys.
void draw_framed_menu(Screen& screen, const MenuRecord& menu, int width, bool active, Highlight highlight) {
    const int items = static_cast<int>(menu.columns.front().items.size());
    // The frame starts one row above the first item and is two rows taller than the list, one for
    // each border.
    screen.frame({.row = menu.row - 1, .column = box_column, .width = width, .height = items + 2},
                 active ? FrameStyle::Double : FrameStyle::Single);
    menu_draw(screen, menu, highlight);
}

} // namespace

void gmenu_show_on_off(Screen& screen, Place at, bool on) {
    screen.write(at, on ? "ON " : "OFF", Ink::Item);
}

MenuRecord MenuView::category_menu() const {
    const auto texts = category_texts();
    return {.row = first_row,
            .columns = {{.column = category_column, .items = std::vector<std::string>(texts.begin(), texts.end())}},
            .selected = static_cast<int>(front_.state.graph_type) - 1};
}

MenuRecord MenuView::subtype_menu() const {
    std::vector<std::string> items;
    const auto add = [&](std::string_view name) {
        items.push_back(std::to_string(items.size() + 1).append(" - ").append(name));
    };
    for (const GraphEntry& entry : graphs_of(front_.state.graph_type))
        add(entry.name);
    // User graphs continue the numbering of the catalogue entries, since each number is the count
    // of items so far plus one.
    if (front_.state.graph_type == GraphType::UserDefined)
        for (const UserGraph& graph : user_graphs_)
            add(graph.name);
    return {.row = first_row + 1,
            .columns = {{.column = box_column + 2, .items = items}},
            .selected = front_.state.subtype - 1};
}

MenuRecord MenuView::side_menu() const {
    std::vector<std::string> items{"z - global options"};
    if (front_.state.graph_type == GraphType::Basic)
        items.insert(items.begin(), "b - Batch:");
    // The box grows upwards: two items start at row 15 and one at row 16, so the global options
    // stay on row 16.
    return {.row = last_side_row + 1 - static_cast<int>(items.size()),
            .columns = {{.column = box_column + 2, .items = items}}};
}

int MenuView::subtype_count() const {
    return static_cast<int>(subtype_menu().columns.front().items.size());
}

void MenuView::set_user_graphs(std::vector<UserGraph> graphs) {
    user_graphs_ = std::move(graphs);
    // The inner max keeps the upper bound at 1 for an empty list, as std::clamp needs bounds in
    // order. With three graphs left, a subtype of 5 becomes 3.
    front_.state.subtype = std::clamp(front_.state.subtype, 1, std::max(1, subtype_count()));
    if (subtype_count() == 0)
        focus = Focus::Categories;
}

const UserGraph* MenuView::current_user_graph() const {
    // The subtype is used directly as an index into the user graphs, which holds as long as the
    // catalogue lists no entries of its own ahead of them in this category.
    const bool listed = front_.state.graph_type == GraphType::UserDefined && !user_graphs_.empty();
    return listed ? &user_graphs_.at(front_.state.subtype - 1) : nullptr;
}

void MenuView::draw_subtypes() {
    const MenuRecord menu = subtype_menu();
    int longest = 0;
    for (const std::string& item : menu.columns.front().items)
        longest = std::max(longest, static_cast<int>(item.size()));
    // An empty category gets no box. The extra four cells are a border and a blank on either side
    // of the text.
    if (longest > 0)
        draw_framed_menu(front_.console.screen, menu, longest + 4, focus == Focus::Subtypes, Highlight::Shown);
}

void MenuView::draw_side_menu() {
    constexpr int width = 22;
    constexpr int batch_state_column = 50;
    Screen& screen = front_.console.screen;
    const MenuRecord menu = side_menu();
    draw_framed_menu(screen, menu, width, focus == Focus::SideMenu, Highlight::Hidden);
    // The batch item is the first one when present, so its state belongs on the menu's own row.
    if (front_.state.graph_type == GraphType::Basic)
        gmenu_show_on_off(screen, {menu.row, batch_state_column}, front_.state.switches.batch_on);
}

void MenuView::draw_hints() {
    Screen& screen = front_.console.screen;
    if (front_.state.batch.running)
        screen.write({1, 2}, " Batch processing   <esc> - stop ", Ink::Prompt);

    const Place after =
        screen.write(execute_hint, front_.data.loaded() ? " <cr> - execute " : " define DATA FILE ", Ink::Prompt);
    if (front_.data.loaded() && front_.state.graph_type == GraphType::UserDefined)
        screen.write(after, "<Del> ", Ink::Prompt);

    Place arrow{.row = 9, .column = 4};
    for (const char direction : {'\x18', '\x1A', '\x1B', '\x19'}) {
        screen.repeat(arrow, direction, 1, Ink::Prompt);
        ++arrow.row;
    }
}

void MenuView::draw() {
    Screen& screen = front_.console.screen;
    // The later steps write only their own cells, so without this the box of the previous category
    // would show through under a shorter or absent one.
    screen.clear_rect(screen.all());
    win_menu_frame(screen, 1, frame_height, FrameStyle::Double);
    menu_draw(screen, category_menu());
    draw_subtypes();
    draw_side_menu();
    draw_hints();
}

void MenuView::show_wait() {
    Screen& screen = front_.console.screen;
    // The wait text is shorter than the hints it replaces, so their tail has to be blanked first.
    screen.blank_row(execute_hint, screen_columns - execute_hint.column);
    screen.write(execute_hint, " Wait ... ", Ink::Prompt);
}

void MenuView::navigate(KeyCode key) {
    GraphMenuState& state = front_.state;
    const bool digit = is_digit(static_cast<char>(key::character_of(key)));
    if (key == key::left || key == key::right) {
        const bool can_enter = subtype_count() > 0;
        if (key == key::right && !can_enter)
            front_.console.beep();
        // Right with no graphs to enter beeps and ends up in the categories, just as Left does.
        const Focus target = key == key::right && can_enter ? Focus::Subtypes : Focus::Categories;
        // The subtype goes back to 1 only if the focus really moves; a second Right inside the
        // graphs keeps the place.
        if (std::exchange(focus, target) != target)
            state.subtype = 1;
        return;
    }
    // The focus moves before the menu is picked below, so a digit typed in the category column is
    // matched against the numbered graphs.
    if ((digit && subtype_count() > 0) || (key == key::space && state.graph_type < GraphType::UserDefined))
        focus = Focus::Subtypes;

    // While the side menu has the focus, keys passed here act on the categories.
    MenuRecord menu = focus == Focus::Subtypes ? subtype_menu() : category_menu();
    if (menu_select(front_.console, menu, key) == MenuStep::Unused)
        return;
    if (focus == Focus::Subtypes) {
        state.subtype = menu.selected + 1;
    } else {
        state.graph_type = static_cast<GraphType>(menu.selected + 1);
        // A subtype of the old category may not exist in the new one, so the place starts over.
        state.subtype = 1;
    }
}

} // namespace nuv::grafmenu
