/*
 * Shows the global options and applies what is picked to the switches in GraphMenuState. The rows
 * come from one table, filtered once when the menu opens, and the selected index serves both the
 * drawn menu and that list. Each turn of the loop draws the menu, writes the switch states over
 * it, reads a key and acts on the row. Switches change in place and the loop goes on; a command
 * ends it with a MenuResult.
 */
#include "grafmenu/shell/menu/global_options.hpp"

#include "grafmenu/shell/dialogs/column_picker.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/dialogs/text_entry.hpp"
#include "grafmenu/shell/menu/menu_view.hpp"

namespace nuv::grafmenu {
namespace {

// The first two must stay in front: global_options_menu() compares with BatchPrinting to find the
// rows on which Enter acts.
enum class Item {
    LoadGraph,
    BatchPrinting,
    JobHeader,
    GraphTitle,
    Font,
    OptionsWindow,
    LayoutWindow,
    AddToMenu,
    SaveStyle,
    PrintAndReturn
};

// `state` is a member pointer, so the constant table serves whichever MenuSwitches is passed in. A
// row without one needs its own case in act_on(), whose default branch dereferences it.
struct ItemRow {
    std::string_view text;
    Item item;
    int state_column = 0;
    Flag MenuSwitches::*state = nullptr;
};

// clang-format off
constexpr ItemRow item_rows[] = {
    {"d - loaD graph file",          Item::LoadGraph},
    {"b - Batch printing",           Item::BatchPrinting},
    {"j - Job header:",              Item::JobHeader,      56, &MenuSwitches::job_header_on},
    {"z - graph title:",             Item::GraphTitle,     56, &MenuSwitches::graph_title_on},
    {"n - foNt:",                    Item::Font,           48},
    {"p - oPtions window:",          Item::OptionsWindow,  59, &MenuSwitches::options_window_on},
    {"t - general/layouT w.:",       Item::LayoutWindow,   62, &MenuSwitches::layout_window_on},
    {"u - add graph to menU:",       Item::AddToMenu,      62, &MenuSwitches::add_to_menu_on},
    {"s - Save NUV:GRAPHICS style",  Item::SaveStyle},
    {"r - print and Return:",        Item::PrintAndReturn, 61, &MenuSwitches::print_and_return_on},
};
// clang-format on

std::vector<ItemRow> listed_rows(const MenuSwitches& switches, const GlobalOptionsContext& context) {
    std::vector<ItemRow> rows;
    // Saving a style needs a graph from an earlier run, and print and return is left out while a
    // batch is on, so the ten rows can shrink to eight.
    std::ranges::copy_if(item_rows, std::back_inserter(rows), [&](const ItemRow& row) {
        return (row.item != Item::SaveStyle || context.has_earlier_graph) &&
               (row.item != Item::PrintAndReturn || !switches.batch_on);
    });
    return rows;
}

/// Asks for a header text; false after Esc.
bool ask_header(Console& console, std::string_view title, std::string& header) {
    const auto text = text_entry_window(
        console,
        {.at = {console.screen.rows() - 2, 1}, .title = title, .capacity = sizeof(StoredHeader::text), .text = header});
    if (text)
        header = *text;
    return text.has_value();
}

// Names are copied in the order of `fonts`, so the picked index fits both lists. Esc takes the
// first font, the built-in one, and not the font that was set before.
void choose_font(Console& console, std::span<const FontChoice> fonts, MenuSwitches& switches) {
    if (fonts.size() <= 1) {
        dlg_message_wait(console, " Subdirectory FONT not found or empty");
        return;
    }
    std::vector<std::string> names;
    for (const FontChoice& font : fonts)
        names.push_back(font.name);

    Screen& screen = console.screen;
    // Three fonts would need 7 rows and get 10; eight get 12. On a screen of 25 rows a height of
    // 10 puts the window on rows 16 to 25.
    const int height = std::max(10, static_cast<int>(fonts.size()) + 4);
    const Area area{.row = screen.rows() - height + 1, .column = 51, .width = 12, .height = height};
    const Window window = Window::open(screen, area);
    screen.write({area.row + 1, area.column + 3}, "Fonts", Ink::Box);
    screen.hline_ends({area.row + 2, area.column}, area.width, FrameStyle::Single, Ink::Box);

    ColumnPicker picker({.row = area.row + 2, .column = area.column, .width = area.width, .height = height - 2},
                        std::move(names), 8);
    const bool chosen = picker.run(console) != key::esc;
    switches.font_number = static_cast<std::int16_t>(fonts[chosen ? picker.selected() : 0].number);
}

/// A font's name and the blank after it.
constexpr int font_name_width = 9;

// Must follow menu_draw(), as it writes into the rows just drawn. The row counter also advances
// for rows that show nothing, which keeps it in step with the menu.
void show_states(Screen& screen, const MenuRecord& menu, std::span<const ItemRow> rows, const MenuSwitches& switches,
                 std::span<const FontChoice> fonts) {
    int screen_row = menu.row;
    for (const ItemRow& row : rows) {
        const Place at{screen_row++, row.state_column};
        if (row.state)
            gmenu_show_on_off(screen, at, switches.*row.state);
        for (const FontChoice& font : fonts)
            if (row.item == Item::Font && font.number == switches.font_number)
                screen.write_field(at, font.name, font_name_width, Ink::Item);
    }
}

std::optional<MenuResult> act_on(const ItemRow& row, FrontEnd front, const GlobalOptionsContext& context) {
    MenuSwitches& switches = front.state.switches;
    switch (row.item) {
    case Item::LoadGraph:
    case Item::BatchPrinting:
        // With either switch left on, GraphRunner::finish() would set up the output for printing
        // and turn the OPTIONS window off.
        switches.print_and_return_on = switches.batch_on = false;
        return row.item == Item::LoadGraph ? MenuResult::LoadGraphFile : MenuResult::BatchPrinting;
    case Item::SaveStyle: return MenuResult::SaveStyle;
    case Item::JobHeader:
        // Switching off asks nothing. Switching on asks for the text first, and Esc there leaves
        // the switch off and the old text in place.
        switches.job_header_on = !switches.job_header_on &&
                                 ask_header(front.console, " Enter JOB HEADER: ", front.console.settings.job_header);
        break;
    case Item::GraphTitle:
        switches.graph_title_on =
            !switches.graph_title_on && ask_header(front.console, " Enter GRAPH HEADER: ", front.state.graph_header);
        break;
    case Item::Font: choose_font(front.console, context.fonts, switches); break;
    case Item::AddToMenu:
        // A full menu only stops the switch from going on; it can still be turned off.
        if (context.user_menu_full && !switches.add_to_menu_on) {
            msg_error(front.console, Message::TooManyUserGraphs);
            break;
        }
        [[fallthrough]];
    default: switches.*row.state = !(switches.*row.state);
    }
    return std::nullopt;
}

} // namespace

std::optional<MenuResult> global_options_menu(FrontEnd front, const GlobalOptionsContext& context) {
    Console& console = front.console;
    const std::vector<ItemRow> rows = listed_rows(front.state.switches, context);
    const Area area{.row = 13, .column = 36, .width = 31, .height = static_cast<int>(rows.size()) + 2};
    const Window window = Window::open_plain(console.screen, area, FrameStyle::Double);
    MenuRecord menu{.row = area.row + 1, .columns = {{.column = area.column + 2}}};
    for (const ItemRow& row : rows)
        menu.columns.front().items.emplace_back(row.text);

    for (;;) {
        menu_draw(console.screen, menu);
        show_states(console.screen, menu, rows, front.state.switches, context.fonts);
        const KeyCode key = console.keys.read_code();
        // Enter acts on the first two rows only. On the others it closes the menu, so those are
        // worked with Space or a key that menu_select() takes as a choice.
        const bool on_command = rows[menu.selected].item <= Item::BatchPrinting;
        const bool other_extended = key::character_of(key) == 0 && key != key::up && key != key::down;
        if (key == key::esc || other_extended || (key == key::enter && !on_command))
            return std::nullopt;
        if (key == key::enter || key == key::space || menu_select(console, menu, key) == MenuStep::Chosen)
            if (const auto result = act_on(rows[menu.selected], front, context))
                return result;
    }
}

} // namespace nuv::grafmenu
