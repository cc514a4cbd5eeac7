/*
 * Runs the options step of a graph request: sets the options up, alternates between editing and
 * checking until they pass, then turns the result into the request's case range and point marking.
 * The list, the checks and the final steps work on the same request, so an edit shows in the next
 * check at once.
 */
#include "grafmenu/shell/options/options_screen.hpp"

#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/options/option_checks.hpp"
#include "grafmenu/shell/options/option_list.hpp"

namespace nuv::grafmenu {
namespace {

/// Whether the options fit together. If not, the list points at what is wrong.
bool options_pass(Console& console, const GraphRequest& request, OptionList& list) {
    // A correction from `check_options` takes precedence; the custom function is blamed only when
    // there is none.
    const auto correction = check_options(request);
    if (!correction && !too_many_for_custom_function(request))
        return true;

    // The caller reuses the list, so this hint stays for the later rounds as well.
    list.hint = " UPDATE;   <esc> <cr> ";
    list.select(correction ? correction->option : Option::CustomFunction);
    if (!correction)
        msg_error(console, Message::TooManyVariablesForFunction);
    else if (correction->action == Correction::Action::TooManyCategories)
        msg_error(console, Message::TooManyCategories);
    else if (correction->action == Correction::Action::Open)
        list.open_selected();
    return false;
}

bool run_dialogue(FrontEnd front, const GraphRequest& request) {
    OptionList list(front.console, front.data, request);
    if (front.state.switches.options_window_on && !list.numeric_options())
        return false;
    // Enter leads back to the checks, not out of the dialogue, so options that fail cannot be
    // accepted.
    while (!options_pass(front.console, request, list))
        if (!list.numeric_options())
            return false;
    return true;
}

// An option that is not offered must not narrow the range, whatever value it holds: with 150 cases
// and neither offered, the range is 1 to 150.
void take_case_range(GraphRequest& request, int case_count) {
    request.first_case = request.offered(Option::CasesFrom) ? request.options.cases_from.stored.get() : 1;
    request.last_case = request.offered(Option::CasesTo) ? request.options.cases_to.stored.get() : case_count;
}

/// A graph that cannot mark the selected points must not leave out the others instead.
void take_point_selection(GraphRequest& request, CaseSelection& selection) {
    TextOption& points = request.options.select_points;
    if (points.on() && !request.offered(Option::SelectPoints)) {
        points.mode = TextMode::Off;
        selection.switch_off();
    }
    // Read after the block above, so a selection that was just turned off is not marked.
    request.mark_selected_cases = points.on();
}

} // namespace

bool gopt_options_screen(FrontEnd front, GraphRequest& request) {
    const MenuSwitches& switches = front.state.switches;
    set_up_options(request, facts_of(front.data),
                   {.last_graph = switches.last_graph_number, .colour_display = switches.colour_display != 0});
    // OptionList needs at least one option, so a graph without any skips the dialogue and its
    // checks.
    if (!request.offered_options.list().empty() && !run_dialogue(front, request))
        return false;
    // Reached after acceptance only; Esc leaves the case range and the selection alone.
    take_case_range(request, front.data.case_count());
    take_point_selection(request, front.data.selection);
    return true;
}

} // namespace nuv::grafmenu
