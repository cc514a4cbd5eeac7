#include "grafmenu/shell/selection/condition_files.hpp"

#include "common/data/condition_file.hpp"
#include "common/text/paths.hpp"
#include "grafmenu/shell/data/file_errors.hpp"
#include "grafmenu/shell/dialogs/file_dialogs.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/dialogs/text_entry.hpp"
#include "grafmenu/shell/screen/decorations.hpp"
#include "grafmenu/shell/selection/compiler.hpp"

namespace nuv::grafmenu {
namespace {

constexpr std::string_view condition_title = "CASE SELECT CONDITION ?";
constexpr char condition_extension = 's';

/// Other programs of the package leave their condition in this file. It counts as typed, not as saved.
constexpr std::string_view temporary_condition_file = "c286764.dbb";

bool write_condition(const DataSet& data, const SaveAs& target) {
    const SelectionProgram& program = data.selection.program;
    const ConditionFile stored{.header = target.header,
                               .text = program.text,
                               .include = program.include,
                               .constants = program.condition.constants,
                               .codes = program.condition.codes};
    return !failed(machine::replace_file(target.name, condfile_bytes(stored, data.file->shape())));
}

void report_saved(Console& console, const SaveAs& target) {
    if (!console.output.is_on() || console.settings.report_style == ReportStyle::Brief)
        return;
    console.output.line_flush(std::string(condition_tag) + " saved in: " + target.name);
    console.output.line_flush(target.header);
    console.output.advance_lines(1);
}

/// Every load is reported, the front panel's reloading of the file in use at the start of a run too.
void report_loaded(Console& console, const DataSet& data, const std::string& name) {
    if (console.output.is_on())
        console.output.line_flush("file: " + name + " header: " + data.selection.condition_header);
}

/// The name that saving offers too.
std::string usual_name(const DataSet& data) {
    const PathParts parts = path_split(data.name);
    return std::string(parts.directory) + std::string(parts.stem) + '.' + condition_extension;
}

std::optional<std::string> ask_for_name(Console& console, std::string text) {
    Screen& screen = console.screen;
    const Window entry(screen, screen.from_row(screen.rows() - 1));
    for (;;) {
        hint_line_show(screen, Hint::FileName);
        const auto typed = field_text_input(console, {.at = {screen.rows() - 1, 2},
                                                      .label = condition_title,
                                                      .capacity = file_name_capacity,
                                                      .text = text,
                                                      .cursor = static_cast<int>(text.size()),
                                                      .kind = FieldKind::FileName});
        if (!typed)
            return std::nullopt;
        if (auto name = file_name_check(console, *typed))
            return name;
        text = *typed;
    }
}

std::optional<Container> open_condition_file(Console& console, const std::string& name) {
    try {
        return Container(name, DataFileKind::Select);
    } catch (const DataFileError& error) {
        const Screen& screen = console.screen;
        datafile_show_error(console, {screen.rows() - 1, 2}, name, DataFileKind::Select, error);
        return std::nullopt;
    }
}

/// The stored condition, if it is whole and speaks only of variables that the data file has.
std::optional<ConditionFile> read_usable(const Container& file, const DataFile& data_file) {
    try {
        ConditionFile stored = condfile_read_program(file);
        const CompiledCondition condition = stored.recompile ? selcond_compile(stored.text, data_file)
                                                             : CompiledCondition{stored.codes, stored.constants};
        if (!condition.well_formed(data_file.variable_count()))
            return std::nullopt;
        stored.codes = condition.codes;
        stored.constants = condition.constants;
        return stored;
    } catch (const DataFileError&) {
        return std::nullopt;
    } catch (const ConditionError&) {
        return std::nullopt;
    }
}

bool take_condition(Console& console, DataSet& data, const Container& file, const std::string& name) {
    const auto stored = read_usable(file, *data.file);
    if (!stored) {
        file_gone_warning(console, name);
        return false;
    }
    const bool temporary = str_equal_ignoring_case(name, temporary_condition_file);
    data.selection.program = {.text = stored->text,
                              .condition = {stored->codes, stored->constants},
                              .include = stored->include,
                              .compiled_here = temporary};
    data.selection.condition_name = temporary ? "" : name;
    data.selection.condition_header = stored->header;
    return true;
}

} // namespace

void condfile_save(Console& console, DataSet& data) {
    const std::string title = " Enter name of " + std::string(condition_title) + ' ';
    while (const auto target = save_file_dialog(console, title, condition_extension)) {
        if (!write_condition(data, *target)) {
            msg_write_error(console);
            continue;
        }
        data.selection.program.compiled_here = false;
        data.selection.condition_name = target->name;
        data.selection.condition_header = target->header;
        report_saved(console, *target);
        dlg_message_wait(console, std::string(condition_tag) + " is SAVED as " + target->name);
        return;
    }
}

namespace {

/// Whether a file's values have as many bytes as those of the data. The user is told when they have not.
bool point_length_check(Console& console, const DataSet& data, int value_bytes) {
    if (value_bytes == data.file->shape().value_bytes)
        return true;
    console.beep();
    dlg_message_wait(console, message_text(Message::PointLengthNotCommon));
    return false;
}

} // namespace

bool condfile_load(Console& console, DataSet& data, std::optional<std::string> name) {
    if (!name)
        name = ask_for_name(console, usual_name(data));
    for (; name; name = ask_for_name(console, *name)) {
        const auto file = open_condition_file(console, *name);
        if (!file)
            return false;
        if (!point_length_check(console, data, file->shape().value_bytes))
            continue;
        if (!take_condition(console, data, *file, *name))
            break;
        report_loaded(console, data, *name);
        return true;
    }
    data.selection.condition_name.clear();
    return false;
}

} // namespace nuv::grafmenu
