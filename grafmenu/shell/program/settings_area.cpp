/*
 * Copies the menu's state out of the shared block at the start of a run and back into it at the
 * end. Both directions go through the same table of roles, so a role added there is loaded and
 * stored alike. Variable lists lie in the block as a count and a fixed array of 16-bit numbers,
 * and what is read is brought into range before use. The text of a condition shares the field of
 * the "select points" option.
 */
#include "grafmenu/shell/program/settings_area.hpp"

#include "grafmenu/shell/options/option_table.hpp"

namespace nuv::grafmenu {
namespace {

template <std::size_t Capacity>
std::vector<int> unpacked(const StoredVariables<Capacity>& stored) {
    // The stored count is not relied on: -3 gives an empty list, and one above the capacity gives
    // a full one.
    const int count = std::clamp<int>(stored.count, 0, Capacity);
    return {stored.numbers.begin(), stored.numbers.begin() + count};
}

template <std::size_t Capacity>
void pack(StoredVariables<Capacity>& stored, std::span<const int> variables) {
    // Variables beyond the capacity are dropped without a report.
    const std::size_t count = std::min(variables.size(), Capacity);
    stored.count = static_cast<std::int16_t>(count);
    for (std::size_t i = 0; i < count; ++i)
        stored.numbers[i] = static_cast<std::int16_t>(variables[i]);
}

/// Pairs each role that is kept with its stored list.
void for_each_role(auto& spec, auto visit) {
    visit(Role::FirstCategory, spec.first_category);
    visit(Role::SecondCategory, spec.second_category);
    visit(Role::X, spec.x);
    visit(Role::Y, spec.y);
    visit(Role::Z, spec.z);
    visit(Role::XList, spec.x_list);
    visit(Role::YList, spec.y_list);
    visit(Role::LeftList, spec.left_list);
    visit(Role::RightList, spec.right_list);
    visit(Role::ZList, spec.z_list);
}

/// "Select points" holds the text of the condition in force, also when that selects cases rather than points.
void load_selection(CaseSelection& selection, const SettingsArea& area, const TextOption& points) {
    // Any value other than the stored "on" counts as off.
    selection.on = selection.active = area.selection_state == stored_selection_on;
    selection.program.include = area.selection_includes != 0;
    selection.program.compiled_here = area.selection_compiled_here != 0;
    // With both off, the text and the recompile mark of the program stay as they were.
    if (points.on() || selection.on) {
        selection.program.text = points.text();
        selection.program.recompile = true;
    }
}

} // namespace

void load_settings_area(FrontEnd front, const SettingsArea& area) {
    GraphMenuState& state = front.state;
    state.options = sanitised(area.options);
    state.switches = area.switches;
    // An unknown graph type moves to the nearest known one, while the subtype is taken as stored.
    state.graph_type = std::clamp(area.graph.graph_type, GraphType::Basic, GraphType::AnalysisDiagrams);
    state.subtype = area.graph.subtype;
    for_each_role(area.graph, [&](Role role, const auto& stored) { state.roles[role] = unpacked(stored); });
    state.batch = {.running = area.graph.batch_running,
                   .variables = unpacked(area.batch_list),
                   .done = std::max<int>(area.graph.batch_index, 0)};
    state.graph_header = area.graph_header.text.view();
    // Replaces the job header that the settings file gave.
    front.console.settings.job_header = area.job_header.text.view();
    // Comes after the options are set, because it reads the condition from the sanitised copy and
    // not from the block.
    load_selection(front.data.selection, area, state.options.select_points);
}

void store_settings_area(FrontEnd front, SettingsArea& area) {
    const GraphMenuState& state = front.state;
    area.options = state.options;
    area.switches = state.switches;
    area.graph.graph_type = state.graph_type;
    area.graph.subtype = static_cast<u8>(state.subtype);
    for_each_role(area.graph, [&](Role role, auto& stored) { pack(stored, state.roles[role]); });
    area.graph.batch_running = state.batch.running;
    area.graph.batch_index = static_cast<std::int16_t>(state.batch.done);
    pack(area.batch_list, state.batch.variables);
    area.graph_header.text = state.graph_header;
    area.job_header.text = front.console.settings.job_header;

    const CaseSelection& selection = front.data.selection;
    area.selection_state = selection.on ? stored_selection_on : stored_selection_off;
    area.selection_includes = selection.program.include;
    area.selection_compiled_here = selection.program.compiled_here;
    // Must follow the copying of the options, which would otherwise write over this text. Only the
    // block's copy changes; the menu's own option keeps its text.
    if (selection.on)
        area.options.select_points.set_text(selection.program.text);
}

} // namespace nuv::grafmenu
