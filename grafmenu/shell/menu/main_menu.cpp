/*
 * Runs the main menu from the first screen to the result that ends it. MainMenu joins the menu
 * view, the front panel and the GraphRunner, which share the data set and the GraphMenuState.
 * enter() brings the kept state in line with the fonts, user graphs and data file at hand; then
 * run() repeats a cycle of drawing, fetching a key and acting on it until some action yields a
 * result. A running batch feeds the same cycle with Enter keys, so it takes the path of a graph
 * chosen by hand.
 */
#include "grafmenu/shell/menu/main_menu.hpp"

#include "common/scoped_value.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/dialogs/text_entry.hpp"
#include "grafmenu/shell/menu/menu_view.hpp"
#include "grafmenu/shell/panel/front_panel.hpp"
#include "grafmenu/shell/selection/selection_menu.hpp"
#include "grafmenu/shell/tools/modules.hpp"

#include <utility>

namespace nuv::grafmenu {
namespace {

using Focus = MenuView::Focus;
/// Nothing while the menu goes on.
using Outcome = std::optional<MenuResult>;

constexpr bool is_function_key(KeyCode key) {
    return key >= key::f(1) && key <= key::f(10) && key::character_of(key) == 0;
}

// Members are initialised in the order of their declaration, and `loaded_name_` and `panel_` are
// built from `data_` and `console_`, so these references must stay above them.
class MainMenu {
public:
    MainMenu(FrontEnd front, HandOver& hand_over, const GraphPreparer& prepare_graph)
        : front_(front), console_(front.console), data_(front.data), state_(front.state), hand_over_(hand_over),
          fonts_(hand_over.fonts()), loaded_name_(data_.name), view_(front), panel_(console_, data_),
          runner_(front, hand_over, prepare_graph) {}

    MenuResult run();

private:
    void enter();
    void draw();
    KeyCode next_key();
    Outcome act_on(KeyCode key);
    Outcome execute();
    Outcome run_side_menu(KeyCode first_key);
    MenuResult leave();

    PanelOutcome call_panel(std::optional<KeyCode> key);
    void follow_panel(const PanelOutcome& outcome);
    void adopt_data_file();

    void scan_user_graphs();
    void offer_to_add_graph();
    void load_user_graph(const UserGraph& graph);
    void delete_user_graph();

    FrontEnd front_;
    Console& console_;
    DataSet& data_;
    GraphMenuState& state_;
    HandOver& hand_over_;
    std::vector<FontChoice> fonts_;
    /// The data file that the options and roles were set up for.
    std::string loaded_name_;
    MenuView view_;
    FrontPanel panel_;
    GraphRunner runner_;
    /// The key with which the user left the front panel.
    std::optional<KeyCode> passed_key_;
};

// Replaces the view's whole list, so a pointer from current_user_graph() must be fetched anew
// afterwards. Each rejection count gets a box of its own: a count of 3 shows "e3".
void MainMenu::scan_user_graphs() {
    UserGraphList list = gmenu_user_graph_scan();
    view_.set_user_graphs(std::move(list.graphs));
    for (const int count : list.rejections)
        msg_box(console_, "e" + std::to_string(count));
}

// Stores the graph at the current category and place with the present options. Esc adds nothing.
// The switch that led here stays on, so the question comes back at the next entry.
void MainMenu::offer_to_add_graph() {
    const GraphEntry* entry = find_graph(state_.graph_type, state_.subtype);
    if (!entry)
        return;
    draw();
    const auto name = text_entry_window(console_, {.at = {console_.screen.rows() - 3, 3},
                                                   .title = " Add current graph to menu as: ",
                                                   .capacity = user_graph_name_length});
    if (!name)
        return;
    if (!gmenu_user_graph_save(*name, *entry, state_.options))
        msg_error(console_, Message::InternalError);
    scan_user_graphs();
}

/// The graph counts as the last one, so that its defaults do not replace the loaded options.
void MainMenu::load_user_graph(const UserGraph& graph) {
    TextOption& points = state_.options.select_points;
    // A copy, because `points` refers into the options that the load below overwrites; the old
    // state is needed to see whether the selection was just turned off.
    const TextOption points_before = points;
    const GraphEntry* entry = gmenu_user_graph_load(graph, state_.options);
    if (!entry)
        return;
    // A stored condition replaces the current selection only if the graph offers "Select points".
    // If the load turned the option off, the selection goes off with it.
    if (points.on() && entry->options.has(Option::SelectPoints)) {
        data_.selection.program.text = points.text();
        selcond_recompile(data_);
    } else if (points_before.on() && !points.on()) {
        data_.selection.switch_off();
    }
    // Keeps the option from claiming a selection that is not active, for instance after the
    // recompiling has left it inactive.
    if (!data_.selection.active)
        points.mode = TextMode::Off;

    state_.graph_type = entry->type;
    state_.subtype = entry->subtype;
    state_.switches.last_graph_number = entry->graph;
    view_.focus = Focus::Subtypes;
}

void MainMenu::delete_user_graph() {
    const UserGraph* graph = view_.current_user_graph();
    if (!graph)
        return;
    if (!gmenu_user_graph_delete(*graph))
        msg_error(console_, Message::FileOperationError);
    // Runs after a failed deletion too, so that the menu shows the files that are really there.
    scan_user_graphs();
}

void MainMenu::adopt_data_file() {
    // The exchange stores the new name and yields the old one: going from "A" to "B" compares "A"
    // with "B" and resets the options, while reloading "A" keeps them if a graph was made before.
    const bool other_file = std::exchange(loaded_name_, data_.name) != data_.name;
    if (other_file || state_.switches.last_graph_number == GraphNumber::None) {
        reset_options_for_data(state_.options, facts_of(data_));
        state_.switches.last_graph_number = GraphNumber::None;
        // A running batch does not ask for variables again, so it still needs the roles chosen at
        // its start.
        if (!state_.batch.running)
            state_.roles = {};
    }
    if (data_.selection.program.recompile)
        selcond_recompile(data_);
}

/// Without a key, the pass at the start of a call. While the panel runs, the progress row lies below the screen.
PanelOutcome MainMenu::call_panel(std::optional<KeyCode> key) {
    const ScopedValue progress_row(console_.settings.progress_row, console_.screen.rows() + 1);
    return key ? panel_.run(*key) : panel_.refresh();
}

void MainMenu::follow_panel(const PanelOutcome& outcome) {
    // Comes before the selection is copied into the options, since adopting a file may reset them.
    if (outcome.file_changed && data_.loaded())
        adopt_data_file();

    TextOption& points = state_.options.select_points;
    if (outcome.selection_switched)
        points.set_text(data_.selection.program.text);
    // The mode is set after the text, so a selection that was just switched ends with the option
    // off whatever set_text() does to the mode.
    if (outcome.selection_switched || !data_.selection.active)
        points.mode = TextMode::Off;
    passed_key_ = outcome.key;
}

void MainMenu::draw() {
    view_.draw();
    panel_.draw();
}

void MainMenu::enter() {
    // A file that the last run had loaded is loaded again, by the front panel's first pass.
    if (data_.state == DataFileState::Loaded && !data_.file)
        data_.state = DataFileState::Named;
    MenuSwitches& switches = state_.switches;
    // The font kept from an earlier run may be gone; the first one then takes its place, so the
    // list must not be empty.
    if (std::ranges::none_of(fonts_, [&](const FontChoice& font) { return font.number == switches.font_number; }))
        switches.font_number = static_cast<std::int16_t>(fonts_.front().number);
    switches.colour_display = !monochrome_display();
    // An empty batch counts as finished too, with 0 of 0 done, so this also runs when there was no
    // batch. end_batch() restores the OPTIONS switch only for a running batch, hence the separate
    // line.
    if (state_.batch.finished()) {
        state_.end_batch();
        switches.options_window_on = switches.saved_options_window;
    }

    scan_user_graphs();
    draw();
    follow_panel(call_panel(std::nullopt));
    // Waits for the panel's first pass, which may reset the options that are about to be stored.
    if (switches.add_to_menu_on)
        offer_to_add_graph();
}

MenuResult MainMenu::leave() {
    // The state outlives the run, so a batch left in it would go on at the next start.
    state_.end_batch();
    selcond_offer_save(console_, data_);
    view_.show_wait();
    return MenuResult::Leave;
}

// Analysis diagrams come first because they need no data file. A user graph is only loaded here,
// which moves the focus to the subtypes; another Enter then runs it.
Outcome MainMenu::execute() {
    if (state_.graph_type == GraphType::AnalysisDiagrams)
        return module_switch(console_, analysis_diagrams_module) ? Outcome(MenuResult::AnalysisDiagrams) : std::nullopt;
    if (!data_.loaded())
        return std::nullopt;
    if (const UserGraph* graph = view_.current_user_graph()) {
        load_user_graph(*graph);
        return std::nullopt;
    }
    const GraphEntry* entry = find_graph(state_.graph_type, state_.subtype);
    return entry ? runner_.execute(*entry) : std::nullopt;
}

// Handles the key that opened it before reading more. The first key it cannot use closes it and is
// dropped, not passed on to the main menu.
Outcome MainMenu::run_side_menu(KeyCode first_key) {
    const Focus before = std::exchange(view_.focus, Focus::SideMenu);
    MenuSwitches& switches = state_.switches;
    MenuRecord menu = view_.side_menu();
    Outcome command;
    for (KeyCode key = first_key;; key = console_.keys.read_code()) {
        const bool usable = key::character_of(key) != 0 || key == key::up || key == key::down;
        const MenuStep step = key == key::space ? MenuStep::Chosen
                              : usable          ? menu_select(console_, menu, key)
                                                : MenuStep::Unused;
        if (step == MenuStep::Unused)
            break;
        // Global options is the last row however many there are: index 1 of two rows, or 0 of one.
        const bool on_global_options = menu.selected + 1 == std::ssize(menu.columns.front().items);
        if (step == MenuStep::Chosen && on_global_options) {
            draw();
            command =
                global_options_menu(front_, {.fonts = fonts_,
                                             .has_earlier_graph = hand_over_.has_earlier_graph(),
                                             .user_menu_full = std::ssize(view_.user_graphs()) >= most_user_graphs});
            break;
        }
        if (step == MenuStep::Chosen) {
            switches.batch_on = !switches.batch_on;
            // Batch and print and return exclude each other: turning the batch on clears the other
            // switch, turning it off leaves that as it is.
            switches.print_and_return_on = switches.print_and_return_on && !switches.batch_on;
        }
        draw();
        menu_draw(console_.screen, menu);
    }
    view_.focus = before;
    return command ? runner_.finish(*command) : std::nullopt;
}

/// A running batch goes on by itself.
KeyCode MainMenu::next_key() {
    if (state_.batch.running)
        return key::enter;
    // The exchange empties the stored key, so it is acted on once and the next call reads the
    // keyboard.
    return passed_key_ ? *std::exchange(passed_key_, std::nullopt) : console_.keys.read_code();
}

Outcome MainMenu::act_on(KeyCode key) {
    const GraphType type = state_.graph_type;
    const bool in_subtypes = view_.focus == Focus::Subtypes;
    if (key == key::enter || (key == key::space && (in_subtypes || type == GraphType::AnalysisDiagrams)))
        return execute();
    if ((key == key::typed('z') && type != GraphType::AnalysisDiagrams) ||
        (key == key::typed('b') && type == GraphType::Basic))
        return run_side_menu(key);
    // Esc works in two steps: from the subtypes it ends a batch and goes back to the categories,
    // and from there it leaves.
    if (key == key::esc && !in_subtypes)
        return MenuResult::Leave;

    if (key == key::esc) {
        state_.end_batch();
        view_.focus = Focus::Categories;
    } else if (key == key::del) {
        delete_user_graph();
    } else if (is_function_key(key) || key == key::page_down) {
        follow_panel(call_panel(key));
    } else {
        view_.navigate(key);
    }
    return std::nullopt;
}

MenuResult MainMenu::run() {
    enter();
    for (;;) {
        // Without this check a batch whose last graph failed would go on sending Enter, and
        // take_batch_variable() would read past its list.
        const bool batch_over = state_.batch.running && (state_.batch.finished() || !data_.loaded());
        // Batches exist for basic plots only, so moving to another category also clears a batch
        // that is merely switched on.
        if (batch_over || state_.graph_type != GraphType::Basic)
            state_.end_batch();
        draw();
        if (const Outcome outcome = act_on(next_key()))
            return *outcome == MenuResult::Leave ? leave() : *outcome;
    }
}

} // namespace

MenuResult gmenu_main_loop(FrontEnd front, HandOver& hand_over, const GraphPreparer& prepare_graph) {
    // Must succeed before MainMenu is built, as its constructor copies the font list. Each new
    // path leads to another scan; Esc leaves without showing the menu.
    while (hand_over.fresh_start() && !hand_over.font_scan())
        if (!gmenu_ask_cgi_path(front.console, {23, 5}, hand_over))
            return MenuResult::Leave;
    return MainMenu(front, hand_over, prepare_graph).run();
}

} // namespace nuv::grafmenu
