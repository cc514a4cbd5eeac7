/*
 * Asks for a style name and saves or reads two files under it: the family's style, exchanged
 * directly with the shared record, and an environment with page options, patterns and device
 * choices, exchanged with the caller. The name is kept between dialogs and starts as the family's
 * default; both file names are derived from it. Saving handles the environment before the style,
 * and retrieving does the reverse.
 */
#include "editors/shared/output/style_dialogs.hpp"

#include "common/forms/fields.hpp"
#include "common/text/paths.hpp"
#include "common/text/strings.hpp"
#include "editors/shared/forms/error_box.hpp"
#include "editors/shared/forms/file_dialogs.hpp"
#include "editors/shared/output/output_help.hpp"
#include "editors/shared/program/error_exit.hpp"
#include "editors/shared/style/style_file.hpp"
#include "platform/machine/memory.hpp"

#include <algorithm>
#include <limits>

namespace nuv::editors {

namespace {

constexpr std::string_view env_extension = "env";

Placement name_window() {
    return {.column = 25, .row = 15, .frame = Frame::DoubleVertical};
}

Placement question_window() {
    return {.column = 20, .row = 5, .frame = Frame::DoubleVertical, .title = " NUV:GRAPHICS "};
}

/// An icon or matrix style is saved under a title of its own.
Placement style_save_window(GraphFamily family) {
    Placement window = question_window();
    if (family == GraphFamily::Multivariate)
        window.title = " NUV GRAPHICS ";
    return window;
}

Placement list_window() {
    return {.column = 20, .row = 5, .frame = Frame::DoubleHorizontal, .title = "Select a NUV style file  (<esc>-none)"};
}

} // namespace

// Takes only what the user can choose; properties of the device, such as a fixed output, are left
// out.
DeviceChoices choices_of(const DeviceSet& set) {
    DeviceChoices choices{};
    for (const DriverClass driver_class : all_driver_classes)
        choices[driver_class] = set.devices[driver_class].choice;
    return choices;
}

int whole_percent(float percent) {
    constexpr float widest = std::numeric_limits<std::int16_t>::max();
    // A missing value becomes 0, and others are cut to the range of a signed 16-bit number before
    // the decimals go: 33.7 gives 33 and 40000 gives 32767.
    return is_missing_value(percent) ? 0 : static_cast<int>(std::clamp(percent, -widest, widest));
}

OutputEnvironment stored_environment(const SharedRecord& record) {
    PageOptions page = deref(record.page_options);
    // Rounds as the options screen does, so that an environment taken straight from the record has
    // the same percentages as one that went through the form.
    for (le::f32 PageOptions::*const percentage : page_percentages)
        page.*percentage = static_cast<float>(whole_percent(page.*percentage));
    return {page, deref(record.colour_patterns), choices_of(deref(record.device_records))};
}

// The default name depends on family_, which has to be initialised before name_.
StyleDialogs::StyleDialogs(FormKit& kit, SharedRecord& record)
    : kit_(kit), record_(record), family_(family_of(record.graph_kind)), name_(default_style_name(family_)) {}

std::string StyleDialogs::name_with(std::string_view extension) const {
    const PathParts parts = path_split(str_trim(name_));
    const std::string_view file = path_file_name(str_trim(name_));
    // Cuts at the first dot of the file name, so "chart.a.b" with "env" gives "chart.env", while
    // dots in the directory do no harm. The directory is joined as it is and must bring its own
    // separator.
    return std::string(parts.directory).append(file.substr(0, file.find('.'))).append(".").append(extension);
}

void StyleDialogs::save_style_and_env(const OutputEnvironment& environment) {
    Form question(
        kit_, {.window = name_window(), .lines = {"     File to save:", " ^w[22] "}, .fields = {text_field(name_)}});
    // Cancelling the form or leaving the name blank ends here, before either file is touched.
    if (!question.run() || str_is_blank(name_))
        return;

    // Gives no result, so the style is still offered for saving when the environment was declined
    // or could not be written.
    write_env_for_style(environment);
    const std::string_view extension = style_extension(family_);
    name_ = name_with(extension);
    if (fsel_save_confirm(kit_, name_, extension, style_save_window(family_)))
        exit_unless_none(save_style(family_, record_, name_));
}

bool StyleDialogs::ask_name_to_retrieve() {
    const std::string pattern = "*." + std::string(style_extension(family_));
    const auto on_key = [&](Form& form, KeyCode key) {
        if (key == key::f(9))
            outopt_help(kit_, family_);
        if (key == key::f(1)) {
            // Leaving the list without a choice keeps the typed name. The name changes behind the
            // field's back, so the form has to show it again.
            name_ = fsel_review_list(kit_, list_window(), pattern).value_or(name_);
            form.show_fields();
        }
        // True keeps both keys from being handled any further by the form.
        return key == key::f(1) || key == key::f(9);
    };
    Form question(kit_, {.window = name_window(),
                         .lines = {"   File to retrieve:", " ^w[22] ", "   F1 - Review " + pattern},
                         .fields = {text_field(name_)},
                         .on_key = on_key});
    return question.run().has_value();
}

std::optional<OutputEnvironment> StyleDialogs::retrieve_style_and_env() {
    // The file is looked for only after a name has been confirmed; giving up in either step leaves
    // the record as it was.
    if (!ask_name_to_retrieve() ||
        !fsel_open_review(kit_, name_, style_extension(family_), question_window(), list_window()))
        return std::nullopt;
    exit_unless_none(retrieve_style(family_, record_, name_));
    // The style is already in the record by now, and an environment that cannot be read does not
    // undo that.
    return read_env_for_style();
}

void StyleDialogs::write_env_for_style(const OutputEnvironment& environment) {
    // A copy, so that name_ stays the name of the style whatever the confirmation does with this
    // one.
    std::string name = name_with(env_extension);
    if (!fsel_save_confirm(kit_, name, env_extension, question_window()))
        return;
    const ErrorNumber result = envfile_write(name, environment.page, environment.patterns, environment.devices);
    // The reload flag is set only after a successful write; a failure is shown and the program
    // goes on.
    if (result == ErrorNumber::None)
        deref(record_.device_setup).env_reload = true;
    else
        show_file_error(kit_, result, family_ == GraphFamily::Graph2D ? KeyHint::Omitted : KeyHint::Shown);
}

std::optional<OutputEnvironment> StyleDialogs::read_env_for_style() const {
    OutputEnvironment environment{};
    for (DeviceChoice& choice : environment.devices)
        choice.output_mode = OutputKind::Unset;
    // A failed read discards even what was already filled in, and shows no message here.
    if (envfile_read(name_with(env_extension), environment.page, environment.patterns, environment.devices) !=
        ErrorNumber::None)
        return std::nullopt;
    return environment;
}

} // namespace nuv::editors
