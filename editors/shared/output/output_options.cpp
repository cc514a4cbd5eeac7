/*
 * Runs the output options form on working copies of the page options, the pattern table and the
 * devices. Fields change these copies directly or through one DeviceRow per device, while keys can
 * save or retrieve a style in between. When the form ends, each row has to be accepted before the
 * configuration is written and the copies go back to the shared record. Percentages are edited as
 * integers beside the page options, so they must be put back before the page is saved or stored.
 */
#include "editors/shared/output/output_options.hpp"

#include "common/text/strings.hpp"
#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/forms/number_fields.hpp"
#include "editors/shared/layout/screen_parts.hpp"
#include "editors/shared/output/device_row.hpp"
#include "editors/shared/output/output_help.hpp"
#include "editors/shared/output/style_dialogs.hpp"
#include "editors/shared/program/error_exit.hpp"
#include "platform/machine/code_page.hpp"
#include "platform/machine/memory.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::editors {

namespace {

constexpr int colours_in_row = 8;
// Fields count from 0 in screen order. One orientation, 4 percentages and 32 samples and patterns
// come first, so the printer has its driver at 37, its switch at 38 and its file name at 39; the
// plotter's name follows at 43 and the metafile's at 47. A field added above the devices shifts
// this number.
constexpr int printer_name_field = 39;
constexpr int fields_of_device = 4;

/// The page options and the first row of patterns.
constexpr machine::CellRect page_panel{.left = 0, .top = 4, .right = 79, .bottom = 11};

CgiConfig load_config(DeviceSet& devices, DeviceSetupState& setup) {
    std::optional<CgiConfig> config = cgicfg_load_devices(devices, setup);
    // The exit must not return, since the empty optional would be dereferenced next.
    if (!config)
        exit_program(ExitCode::GraphicsMenu);
    return std::move(*config);
}

/// A typed percentage is one byte.
FormRow percent_slot(int& percent) {
    // The setter clamps, so 300 is kept as 255 and a negative number as 0.
    return slot(3, byte_field({[&percent] { return percent; },
                               [&percent](int typed) { percent = std::clamp(typed, 0, 255); }}));
}

std::string section(std::string_view name) {
    const std::string start = "\xC4\xC4 " + heading(name) + " ";
    // The width is measured without the colour codes in the mark-up; counting the bytes of the
    // string would make the line too short.
    return start +
           std::string(machine::text_columns - markup_parse({start}, {}).width, machine::glyph::horizontal_line);
}

class OutputOptions {
public:
    OutputOptions(FormKit& kit, SharedRecord& record)
        : kit_(kit), record_(record), family_(family_of(record.graph_kind)), styles_(kit, record),
          page_(deref(record.page_options)), patterns_(deref(record.colour_patterns)),
          devices_(deref(record.device_records)), config_(load_config(devices_, deref(record.device_setup))) {
        take_percentages();
        // The rows stand in the order of all_driver_classes, and screen_rows labels the first
        // three as printer, plotter and metafile. All are added before their slots are made,
        // because the slots point into them.
        for (const DriverClass driver_class : all_driver_classes)
            rows_.emplace_back(config_, devices_.devices[driver_class], driver_class);
        follow_fixed_orientation();
    }

    RequestCode run() {
        // One change can affect other fields: a new driver brings another file name, and the file
        // switch decides whether the name is protected. So all fields are shown again after each
        // change.
        Form form(kit_, with_rows({.vertical_moves = VerticalMoves::ByColumn,
                                   .panels = {page_panel},
                                   .on_key = [this](Form& running, KeyCode key) { return outopt_keys(running, key); },
                                   .on_change = [](Form& running) { running.show_fields(); },
                                   .on_leave = [this](Form& running) { complete_names(running); }},
                                  screen_rows()));
        form.draw();
        // The loop gives a value only when the form was finished with Ctrl-G; a cancelled form
        // gives none and leads to the graph. Either way the choices are accepted and stored. After
        // a refusal the form goes on, and its next ending decides.
        bool to_layout = false;
        do
            to_layout = form.loop().has_value();
        while (!outopt_accept(form));
        store();
        return to_layout ? RequestCode::GeneralLayout : RequestCode::ShowGraph;
    }

private:
    bool has_style() const { return family_ != GraphFamily::Page; }

    void take_percentages() {
        // Decimals are dropped here and do not come back: 33.7 is edited as 33 and returned as
        // 33.0.
        for (std::size_t index = 0; index < page_percentages.size(); ++index)
            percents_[index] = whole_percent(page_.*page_percentages[index]);
    }

    void give_percentages() {
        for (std::size_t index = 0; index < page_percentages.size(); ++index)
            page_.*page_percentages[index] = static_cast<float>(percents_[index]);
    }

    // A fixed orientation overrides the page's own, so this has to run again whenever page_ is
    // replaced.
    void follow_fixed_orientation() {
        if (devices_.orientation_fixed)
            page_.orientation = devices_.orientation;
    }

    std::vector<FormRow> screen_rows() {
        FormField orientation =
            list_field(page_.orientation, {"PORTRAIT", "LANDSCAPE"}).protect(devices_.orientation_fixed);
        // clang-format off
        return {
            heading_bar("NUV:GRAPHICS", "OUTPUT OPTIONS AND SAVING/LOADING NUV:GRAPH STYLE"),
            "",
            section("PRINTOUT OPTIONS"),
            "",
            " Orientation:    " + slot(9, std::move(orientation)),
            " Origin X, Y:    " + percent_slot(percents_[0]) + " %, " + percent_slot(percents_[1]) + " %",
            " Width:          " + percent_slot(percents_[2]) + " % of maximal size",
            " Height:         " + percent_slot(percents_[3]) + " % of proportional size",
            "",
            section("COLOR=PATTERN"),
            " Screen color    " + colour_samples(0),
            " Printed pattern " + printed_patterns(0),
            "",
            " Screen color    " + colour_samples(colours_in_row),
            " Printed pattern " + printed_patterns(colours_in_row),
            "",
            section("DEVICES"),
            "                      Output",
            "            Driver    to file  File name                             Sequencing",
            " PRINTER:   " + rows_[0].slots(),
            " PLOTTER:   " + rows_[1].slots(),
            " METAFILE:  " + rows_[2].slots(),
            "",
            "",
            footer(),
        };
        // clang-format on
    }

    static FormRow colour_samples(int first) {
        FormRow row;
        // The samples are protected and have no setter, but still count as fields. Six blanks and
        // a 2-column sample make a step of 8 columns, like the one blank and 7-column slot in
        // printed_patterns, so each pattern stands under its colour.
        for (int colour = first; colour < first + colours_in_row; ++colour)
            row += (colour > first ? "      " : "") + slot(2, colour_field({[=] { return colour; }, {}}).protect());
        return row;
    }

    FormRow printed_patterns(int first) {
        FormRow row;
        for (int colour = first; colour < first + colours_in_row; ++colour)
            row += (colour > first ? " " : "") + slot(7, pattern_field(patterns_[colour]));
        return row;
    }

    std::string footer() const {
        if (!has_style())
            return footer_bar({arrow_keys, "F9-help", "<esc>-graph", "^Q-Quit"});
        return footer_bar({"^G-General/layout", "^S-Save", "^R-Retrieve", "F9-help", "<esc>-graph", "^Q-Quit"});
    }

    bool outopt_keys(Form& form, KeyCode key) {
        // Without a style the switch sees an empty key, so Ctrl-G, Ctrl-S and Ctrl-R fall through
        // to the common handling, which still gets the real key.
        switch (has_style() ? key : KeyCode{}) {
        case key::ctrl('g'): form.finish(form.current()); return true;
        case key::ctrl('s'): save(form); return true;
        case key::ctrl('r'): retrieve(form); return true;
        default: return screen_keys(key, [this] { outopt_help(kit_, family_); });
        }
    }

    void complete_names(Form& form) {
        for (DeviceRow& row : rows_)
            row.complete_name();
        form.show_fields();
    }

    /// A row that the configuration refuses gets the cursor.
    bool outopt_accept(Form& form) {
        // Rows ahead of a refused one have already been put into the configuration; the next
        // attempt starts again from the first.
        for (int index = 0; index < std::ssize(rows_); ++index) {
            if (!rows_[index].accept()) {
                machine::beep();
                form.goto_field(printer_name_field + index * fields_of_device);
                return false;
            }
        }
        if (!devices_.orientation_fixed)
            cgicfg_set_orientation(config_, devices_, page_.orientation);
        return true;
    }

    void save(Form& form) {
        // The saved environment takes page_ and devices_, so the percentages must be put back and
        // the rows accepted first. If a row is refused, nothing is saved.
        give_percentages();
        if (outopt_accept(form))
            styles_.save_style_and_env({page_, patterns_, choices_of(devices_)});
        form.show_fields();
    }

    void retrieve(Form& form) {
        const std::optional<OutputEnvironment> environment = styles_.retrieve_style_and_env();
        // Empty when the user gives up, but also when the style was read and its environment was
        // not. The values on this screen then stay.
        if (!environment)
            return;
        page_ = environment->page;
        // The fields show percents_, not page_, so these are taken again from the new page.
        take_percentages();
        patterns_ = environment->patterns;
        follow_fixed_orientation();
        // Must come before the rows are reloaded, as they copy from devices_. Reloading drops
        // whatever was being edited in them.
        cgicfg_apply_devices(config_, devices_, environment->devices);
        for (DeviceRow& row : rows_)
            row.reload();
        form.show_fields();
        form.goto_field(form.current()); // the field may be protected now
    }

    void store() {
        give_percentages();
        // Written before the record is changed, so a failed write leaves with the old choices
        // still in the record.
        if (!config_.write(deref(record_.device_setup)))
            exit_with_error(ErrorNumber::WriteFile);
        deref(record_.device_records) = devices_;
        deref(record_.page_options) = page_;
        deref(record_.colour_patterns) = patterns_;
    }

    FormKit& kit_;
    SharedRecord& record_;
    GraphFamily family_;
    StyleDialogs styles_;
    PageOptions page_;
    std::array<int, page_percentages.size()> percents_{};
    ColourPatternTable patterns_;
    // Declared before config_, whose initialiser passes it to load_config. The rows keep
    // references to both, so this object must not be moved or copied.
    DeviceSet devices_;
    CgiConfig config_;
    std::vector<DeviceRow> rows_;
};

} // namespace

RequestCode outopt_screen(FormKit& kit, SharedRecord& record) {
    return OutputOptions(kit, record).run();
}

} // namespace nuv::editors
