/*
 * Takes one graph from the menu choice to the hand-over. execute() fills a GraphRequest step by
 * step: variables, options, preparation; then finish() sets up the output and settles which
 * MenuResult the caller gets. Menu commands skip the first steps and go straight to finish(). A
 * batch keeps its place in GraphMenuState, so each call of execute() takes the next variable
 * without asking for variables again.
 */
#include "grafmenu/shell/menu/graph_runner.hpp"

#include "common/text/strings.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/dialogs/text_entry.hpp"
#include "grafmenu/shell/menu/roles.hpp"
#include "grafmenu/shell/menu/variable_screen.hpp"
#include "grafmenu/shell/options/options_screen.hpp"
#include "grafmenu/shell/tools/options_window.hpp"

#include <utility>

namespace nuv::grafmenu {
namespace {

// The window is returned so that prepare() can hold it until the preparation is over. The 17
// characters of text fill columns 4 to 20, inside a frame on columns 2 and 22.
Window gmenu_show_preparing(Screen& screen) {
    Window window = Window::open(screen, {.row = 3, .column = 2, .width = 21, .height = 3});
    screen.write({4, 4}, " Preparing GRAPH ", Ink::Box);
    return window;
}

} // namespace

// Only stores the trimmed path; whether it is right shows when the caller tries again, so callers
// ask in a loop.
bool gmenu_ask_cgi_path(Console& console, Place at, HandOver& hand_over) {
    const auto path = text_entry_window(console, {.at = at, .title = " Enter path to CGI.CFG: ", .capacity = 40});
    if (path)
        hand_over.set_cgi_path(str_trim(*path));
    return path.has_value();
}

bool GraphRunner::choose_variables(GraphRequest& request) {
    GraphMenuState& state = front_.state;
    if (!state.batch.running) {
        if (!gopt_batch_variables(front_, request))
            return false;
        if (!state.switches.batch_on)
            return true;
        // The exchange empties the Batch role, so the list lives on in the batch alone. The
        // OPTIONS switch is saved now because set_up_output() turns it off for printing and
        // end_batch() gives it back.
        state.batch = {.running = true, .variables = std::exchange(state.roles[Role::Batch], {})};
        state.switches.saved_options_window = state.switches.options_window_on;
    }
    return take_batch_variable(request);
}

bool GraphRunner::take_batch_variable(GraphRequest& request) {
    GraphMenuState& state = front_.state;
    // Needs a variable that has not had its turn, as at() throws past the end. With variables 3
    // and 5, the first call plots 3 and sets `done` to 1, the second plots 5 and finishes the
    // batch. The turn counts even if the graph then fails.
    state.roles[batch_target(request.entry)] = {state.batch.variables.at(state.batch.done++)};
    gopt_collect_variables(request, state.roles);
    return std::ranges::all_of(request.variables,
                               [&](int variable) { return front_.data.file->has_variable(variable); });
}

/// Whether the user, having pressed Esc during a batch, confirms that it is to stop.
bool GraphRunner::batch_interrupted() {
    return front_.state.batch.running && front_.console.keys.drain_until(key::esc);
}

bool GraphRunner::prepare(GraphRequest& request) {
    const MenuSwitches& switches = front_.state.switches;
    request.font_number = switches.font_number;
    if (switches.job_header_on)
        request.job_header = front_.console.settings.job_header;
    if (switches.graph_title_on)
        request.graph_header = front_.state.graph_header;

    const Window banner = gmenu_show_preparing(front_.console.screen);
    return prepare_graph_(request);
}

std::optional<MenuResult> GraphRunner::execute(const GraphEntry& entry) {
    GraphMenuState& state = front_.state;
    const auto broken_off = [&] {
        return state.batch.running && hand_over_.batch_broken() && msg_question(front_.console, Question::BreakAction);
    };
    GraphRequest request{.entry = entry, .options = state.options};
    // The checks run from left to right and stop at the first that fails, so nobody is asked about
    // breaking off after leaving the options. Each failure also ends the batch, whereas a failed
    // preparation below leaves it to go on with its next variable.
    if (!choose_variables(request) || !gopt_options_screen(front_, request) || broken_off() || batch_interrupted()) {
        state.end_batch();
        return std::nullopt;
    }
    if (!prepare(request))
        return std::nullopt;
    state.switches.last_graph_number = entry.graph;
    return finish(state.switches.layout_window_on ? MenuResult::GeneralLayout : MenuResult::ShowGraph);
}

DeviceSetupResult GraphRunner::set_up_output(bool print_and_return) {
    Console& console = front_.console;
    MenuSwitches& switches = front_.state.switches;
    console.output.select_unit();
    if (switches.print_and_return_on) {
        switches.print_and_return_on = output_required(console);
        console.output.select_unit();
    }
    if (print_and_return)
        switches.options_window_on = false;
    return hand_over_.device_setup({.mode = console.settings.output_mode,
                                    .file_name = console.settings.output_file_name,
                                    .print_and_return = print_and_return});
}

std::optional<MenuResult> GraphRunner::finish(MenuResult result) {
    Console& console = front_.console;
    GraphMenuState& state = front_.state;
    // Only the programs that these lead to draw text screens of their own in the front end's colours.
    if (result == MenuResult::LoadGraphFile || result == MenuResult::BatchPrinting ||
        result == MenuResult::GeneralLayout)
        hand_over_.set_screen_colours(console.settings.colours);
    for (;;) {
        if (batch_interrupted()) {
            state.end_batch();
            return std::nullopt;
        }
        // Worked out anew on each pass, because a failed redirection turns print and return off
        // before the next try.
        const bool printing = state.switches.batch_on || state.switches.print_and_return_on;
        switch (set_up_output(printing)) {
        // A new graph that is to be printed gives PrintAndReturn even if the layout window was
        // asked for; a command such as LoadGraphFile keeps its own result.
        case DeviceSetupResult::Done: return has_new_graph(result) && printing ? MenuResult::PrintAndReturn : result;
        case DeviceSetupResult::RedirectionImpossible:
            msg_error(console, Message::RedirectionImpossible);
            console.output.set_mode(OutputMode::Off);
            state.switches.print_and_return_on = false;
            break;
        case DeviceSetupResult::ConfigUnreadable:
            if (!gmenu_ask_cgi_path(console, {20, 3}, hand_over_))
                return MenuResult::Leave;
            break;
        case DeviceSetupResult::ConfigNotWritten:
            dlg_message_wait(console, " Unable to rewrite file CGI.CFG ");
            return MenuResult::Leave;
        }
    }
}

} // namespace nuv::grafmenu
