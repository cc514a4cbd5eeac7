/*
 * Switches between the general and the data screen until the user asks for something else, then
 * checks the settings as a whole. The request in the shared record drives the loop: each screen
 * returns the next one, and a failed check writes the screen to reopen. Working copies are noted
 * before the first edit and written back after the last change, so the order in spec2d_screen_loop
 * matters.
 */
#include "editors/spec2d/screen_loop.hpp"

#include "common/graph/plots.hpp"
#include "editors/shared/program/bad_setting.hpp"
#include "editors/shared/program/working_copies.hpp"
#include "editors/shared/windows/scale_values.hpp"
#include "editors/spec2d/checks.hpp"
#include "editors/spec2d/data/data_screen.hpp"
#include "editors/spec2d/general/general_screen.hpp"

namespace nuv::editors {

namespace {

void run_screens(Editor2D& editor, PlotExchange& exchange) {
    RequestCode& request = editor.record.request;
    while (request == RequestCode::GeneralLayout || request == RequestCode::DataLayout) {
        const bool general = request == RequestCode::GeneralLayout;
        if (general) {
            request = gen2d_screen(editor);
            check_general_layout(editor.graph);
            continue;
        }
        request = data2d_screen(editor, exchange);
        // Scaling comes before the data checks. When it had to make a logarithmic axis linear, the
        // error names the type field of that axis on the other screen.
        if (const std::optional<AxisId> made_linear = editor.scale_to_data())
            raise_settings_error(RequestCode::GeneralLayout, general_field::scale_type(*made_linear),
                                 ErrorNumber::LogNotPositive);
        check_data_layout(editor.graph);
    }
    // Both screens are checked again, since the last one visited has run only its own checks and
    // the pies have had none.
    check_general_layout(editor.graph);
    check_data_layout(editor.graph);
    check_pies(editor.graph);
}

void return_to(Editor2D& editor, const BadSetting& bad) {
    editor.record.request = bad.screen;
    if (bad.field)
        editor.graph.editor.general_field = static_cast<u8>(*bad.field);
}

void ready_for_drawing(Editor2D& editor) {
    // Axes that share a scale share its table, hence the step from the axis to the scaled one.
    for (const AxisId axis : all_axes_2d)
        drop_text_without_table(editor.general.axes[axis], editor.general.scale_tables[scaled_axis_of(axis)]);
    editor.invalidate_fits();
    if (editor.graph.categorized() && is_pie_only(editor.graph))
        editor.graph.categ_scale = PanelScales::Common;
    editor.graph.editor.written_back = true;
}

/// The records that the screens keep only when the user leaves towards the graph. The plots and their points are
/// edited in place, as are the graph's colours, borders and figures.
void spec2d_copy_in(const Editor2D& editor, WorkingCopies& copies) {
    SharedRecord& record = editor.record;
    for (const FarPtr<TitleItem> title : record.title_items)
        copies.add(try_deref(title));
    copies.add(editor.general);
    for (const FarPtr<AxisDescTable> table : editor.general.scale_tables)
        copies.add(try_deref(table));
    copies.add(try_deref(editor.plot(0).x_categories));
    copies.add(try_deref(editor.plot(0).y_categories));
    copies.add(record.font_index);
    // These fields are taken as raw bytes by their place in the record; moving one into or out of
    // this stretch changes what is kept.
    copies.add_bytes(bytes_from_to(editor.graph.plot_type, editor.graph.editor));
}

} // namespace

ExitCode spec2d_screen_loop(GraphSession& session, FormKit& kit) {
    Editor2D editor(session, kit);
    WorkingCopies copies;
    spec2d_copy_in(editor, copies);

    PlotExchange exchange(editor);
    until_settings_hold(
        kit, [&] { run_screens(editor, exchange); }, [&](const BadSetting& bad) { return_to(editor, bad); },
        KeyHint::Omitted);
    // Has to precede write_back, because it still changes editor.general, which is among the
    // copies.
    ready_for_drawing(editor);
    copies.write_back();
    return ExitCode::ShowGraph;
}

} // namespace nuv::editors
