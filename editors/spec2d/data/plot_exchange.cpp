/*
 * Runs the dialogs that import, export and clear plots. Import and export share one form and then
 * take the same steps: settle the file's name, check the range, and only then read or write. The
 * form's fields edit the members for file name and range, so the next transfer starts with what
 * was entered last; clearing sets the range anew to all plots.
 */
#include "editors/spec2d/data/plot_exchange.hpp"

#include "editors/shared/forms/file_dialogs.hpp"
#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/forms/name_field.hpp"
#include "editors/shared/layout/form_row.hpp"
#include "editors/spec2d/all_plots.hpp"
#include "editors/spec2d/data/plot_data.hpp"
#include "editors/spec2d/help.hpp"
#include "platform/machine/files.hpp"

namespace nuv::editors {

namespace {

constexpr std::string_view data_extension = "dat";

// In the order of the words in the Clear list, so that an entry's number is its value.
enum class Clearing : u8 { Data, GraphSpec, All };

Placement dialog_window() {
    return {.column = 25, .row = 7, .frame = Frame::DoubleVertical};
}

Placement file_window(Frame frame, std::string title) {
    return {.column = 20, .row = 5, .frame = frame, .title = std::move(title)};
}

FormRow plot_slot(std::string_view label, int& plot, const std::function<bool()>& unused = {}) {
    return "         " + std::string(label) + "  " +
           slot(1, list_field(plot, vocabulary::sizes).protected_when(unused));
}

} // namespace

bool PlotExchange::select_text_data_file(Form& form, KeyCode key, Transfer transfer) {
    if (key == key::f(9)) {
        impexp_help(editor_.kit);
        return true;
    }
    if (key != key::f(1) || transfer != Transfer::Import)
        return false;
    const Placement list = file_window(Frame::DoubleHorizontal, "Select a text data file (<esc>-none)");
    file_name_ = fsel_review_list(editor_.kit, list, "*.dat").value_or(file_name_);
    form.goto_field(0); // the edit of the name starts again
    return true;
}

bool PlotExchange::ask_for_transfer(Transfer transfer) {
    const bool imports = transfer == Transfer::Import;
    const auto on_key = [this, transfer](Form& form, KeyCode key) {
        return select_text_data_file(form, key, transfer);
    };
    const std::vector<FormRow> rows = {
        "",
        "",
        imports ? "         File to import:" : "         File to export:",
        "      " + slot(21, file_name_field(file_name_)) + "      ",
        plot_slot("From plot:", range_.from),
        plot_slot("To   plot:", range_.to),
        "",
        imports ? "      F1 - Review *.dat files" : "",
    };
    return Form(editor_.kit, with_rows({.window = dialog_window(), .on_key = on_key}, rows)).run().has_value();
}

bool PlotExchange::range_is_proper() const {
    // Both ends belong to the range, so equal ends mean one plot. An end equal to plot_count
    // passes: with a count of 3, 3 is accepted and 4 is refused.
    const bool proper = range_.from <= range_.to && range_.to <= editor_.graph.plot_count;
    if (!proper)
        editor_.report(ErrorNumber::BadVariableRange);
    return proper;
}

void PlotExchange::text_data_import() {
    const Placement question = file_window(Frame::DoubleVertical, " NUV:GRAPH ");
    const Placement list = file_window(Frame::DoubleHorizontal, " Select a NUV data file (<esc>-none) ");
    // The tests run in this order and the first that fails ends the import, so the file is not
    // read before the range has passed.
    if (!ask_for_transfer(Transfer::Import) ||
        !fsel_open_review(editor_.kit, file_name_, data_extension, question, list) || !range_is_proper())
        return;
    const auto text = machine::read_file(file_name_);
    const ErrorNumber result = text ? append_text_to_plots(editor_, range_, *text) : ErrorNumber::BadImportFile;
    if (result != ErrorNumber::None)
        editor_.report(result);
}

void PlotExchange::text_data_export() {
    const Placement question = file_window(Frame::DoubleVertical, " NUV GRAPH ");
    // A failed write is reported and the form comes up again with name and range still filled in,
    // so another file can be tried. Giving up, a bad range, an empty text or a finished write ends
    // the loop.
    while (ask_for_transfer(Transfer::Export) && fsel_save_confirm(editor_.kit, file_name_, data_extension, question) &&
           range_is_proper()) {
        const std::string text = text_of_plots(editor_, range_);
        if (text.empty())
            return editor_.report(ErrorNumber::NothingToExport);
        if (!failed(machine::replace_file(file_name_, text)))
            return;
        editor_.report(ErrorNumber::BadImportFile);
    }
}

void PlotExchange::data2d_clear_plots() {
    Clearing clearing = Clearing::Data;
    // With no plots the size less 1 is -1, which max turns into plot 0. The cast comes first
    // because an unsigned 0 less 1 would wrap.
    range_ = {0, std::max(static_cast<int>(editor_.graph.plots().size()) - 1, 0)};
    // Captured by reference, so the two plot fields follow the Clear choice while the dialog is
    // open.
    const auto keeps_data = [&] { return clearing == Clearing::GraphSpec; };
    const std::vector<FormRow> rows = {
        "",
        "         Clear:      " + slot(10, list_field(clearing, {"Data", "Graph Spec", "All"})) + "  ",
        "",
        plot_slot("From plot:", range_.from, keeps_data),
        plot_slot("To   plot:", range_.to, keeps_data),
        "",
    };
    if (!Form(editor_.kit, with_rows({.window = dialog_window()}, rows)).run())
        return;

    for (int plot = range_.from; plot <= range_.to && !keeps_data(); ++plot)
        PlotData(editor_, plot).clear();
    if (clearing == Clearing::Data)
        return;
    // Every plot the graph can have, also those beyond the plot count.
    for (int slot = 0; slot < max_plots; ++slot) {
        // The range does not matter here: All with plots 1 to 2 empties the points of two plots
        // but resets the name, label and type options of every slot.
        PlotRecord2D& plot = editor_.plot(slot);
        plot.name = "";
        plot.label = "";
        plot_reset_type_options(plot);
    }
}

} // namespace nuv::editors
