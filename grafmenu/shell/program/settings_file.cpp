#include "grafmenu/shell/program/settings_file.hpp"

#include "common/files/byte_stream.hpp"
#include "common/text/numbers.hpp"
#include "common/text/strings.hpp"
#include "grafmenu/shell/dialogs/file_dialogs.hpp"
#include "grafmenu/shell/tools/directory_check.hpp"
#include "grafmenu/shell/tools/modules.hpp"
#include "platform/machine/files.hpp"
#include "platform/machine/screen.hpp"

#include <algorithm>
#include <tuple>

namespace nuv::grafmenu {
namespace {

constexpr std::string_view settings_name = "conf_nuv";
constexpr std::size_t line_bytes = sizeof(OpenFileLine);
constexpr int playing_flag = 1, recording_flag = 2;
/// The rows of the second screen layout stand in the high byte of the word that holds both.
constexpr int second_layout_shift = 8;
/// The line after a page's header. It is stored as the next one, so that the page does not pass for unused.
constexpr int top_of_page = 4;

/// 0 when the columns hold no number.
template <std::size_t Width>
int number_in(const Columns<Width>& columns) {
    const ParsedNumber number = numconv_parse(std::string(columns.view()) + ' ', {.integer = true});
    return number.ok() ? static_cast<int>(number.value) : 0;
}

/// A stored file position: 0 when the columns hold no number, and nothing when they hold one that is too large for a
/// position, which ten digits can be.
std::optional<std::int64_t> position_in(const Columns<10>& columns) {
    const ParsedNumber number = numconv_parse(std::string(columns.view()) + ' ', {.integer = true});
    if (number.error == NumberError::IntegerTooLarge)
        return std::nullopt;
    return number.ok() ? static_cast<std::int64_t>(number.value) : 0;
}

template <std::size_t Width, class Number>
Number clamped(const Columns<Width>& columns, Number lowest, Number highest) {
    return static_cast<Number>(std::clamp(number_in(columns), static_cast<int>(lowest), static_cast<int>(highest)));
}

template <std::size_t Width>
void put(Columns<Width>& columns, auto number) {
    columns = numconv_put_long(static_cast<std::int32_t>(number), {.width = Width, .significant_digits = 10});
}

/// The next record, if the file has all of it.
template <class Record>
std::optional<Record> take(ByteReader& file) {
    return file.remaining() >= sizeof(Record) ? std::optional(file.read<Record>()) : std::nullopt;
}

/// The whole lines of a file that ends too early, and blank ones in place of the others.
SettingsLines lines_of_short_file(ByteReader& file) {
    SettingsLines lines;
    file.read_bytes(stored_bytes(lines).first(file.remaining() / line_bytes * line_bytes));
    return lines;
}

/// A row count other than the standard one becomes the most that the display has.
int usable_rows(int rows) {
    return rows == machine::standard_text_rows ? rows : machine::most_text_rows;
}

template <class Record>
std::string text_of(const Record& record) {
    const auto bytes = stored_bytes(record);
    std::string text(bytes.begin(), bytes.end());
    std::ranges::replace(text, '\0', ' ');
    return text;
}

std::string open_file_line(std::string_view name, std::int64_t position) {
    OpenFileLine line;
    line.name = name;
    put(line.position, position);
    return text_of(line);
}

ColourTable read_colours(const SettingsLines& lines) {
    constexpr std::uint8_t grey = 0x07, dark_grey = 0x08, white = 0x0F, inverse = 0x70;
    ColourTable colours;
    for (std::size_t slot = 0; slot < colours.size(); ++slot) {
        const int stored = number_in(lines.colours[slot]);
        colours[slot] = !monochrome_display() ? static_cast<std::uint8_t>(stored) : stored <= dark_grey ? grey : white;
    }
    if (monochrome_display())
        colours[static_cast<std::size_t>(Ink::Prompt)] = inverse;
    return colours;
}

OutputPaging read_paging(const SettingsLines& lines) {
    constexpr int narrowest_line = 79, widest_line = 220;
    const bool line_feed = number_in(lines.page_end) == static_cast<int>(PageEnd::LineFeed);
    return {.line_width = clamped(lines.line_width, narrowest_line, widest_line),
            .current_line = number_in(lines.current_line),
            .page_number = number_in(lines.page_number),
            .page_end = line_feed ? PageEnd::LineFeed : PageEnd::FormFeed,
            .printer_kind = clamped(lines.printer_kind, PrinterKind::Ascii, PrinterKind::CodePage437),
            .lines_per_page = number_in(lines.lines_per_page)};
}

void read_console(const SettingsLines& lines, FrontState& settings) {
    settings.job_header = lines.job_header.view();
    settings.output_mode = clamped(lines.output_mode, OutputMode::Off, OutputMode::Printer);
    settings.report_style = clamped(lines.report_style, ReportStyle::Brief, ReportStyle::Long);
    settings.key_option = number_in(lines.key_option);
    settings.run_flags = number_in(lines.run_flags);
    settings.print_flags = number_in(lines.print_flags);
    settings.fatal_flag = number_in(lines.fatal_flag) > 0;
    settings.fatal_code = number_in(lines.fatal_code);
    settings.pointer_code = number_in(lines.pointer_code);
    const int rows = number_in(lines.screen_rows);
    settings.screen_rows = usable_rows(rows & 0xFF);
    settings.second_layout_rows = usable_rows((rows >> second_layout_shift) & 0xFF);
    settings.colours = read_colours(lines);
    settings.paging = read_paging(lines);
    settings.printer_port = number_in(lines.printer_port);
}

void write_console(SettingsLines& lines, const FrontState& settings) {
    lines.job_header = settings.job_header;
    lines.data_directory = settings.data_directory;
    put(lines.output_mode, settings.output_mode);
    put(lines.report_style, settings.report_style);
    put(lines.key_option, settings.key_option);
    put(lines.run_flags, settings.run_flags);
    put(lines.print_flags, settings.print_flags);
    put(lines.fatal_flag, settings.fatal_flag);
    put(lines.fatal_code, settings.fatal_code);
    put(lines.pointer_code, settings.pointer_code);
    put(lines.screen_rows, settings.screen_rows | settings.second_layout_rows << second_layout_shift);
    for (std::size_t slot = 0; slot < settings.colours.size(); ++slot)
        put(lines.colours[slot], settings.colours[slot]);

    const OutputPaging& paging = settings.paging;
    put(lines.line_width, paging.line_width);
    put(lines.current_line, paging.current_line == top_of_page ? top_of_page + 1 : paging.current_line);
    put(lines.page_number, paging.page_number);
    put(lines.page_end, paging.page_end);
    put(lines.printer_kind, paging.printer_kind);
    put(lines.lines_per_page, paging.lines_per_page);
    put(lines.printer_port, settings.printer_port);
}

/// A stored file name that stands, normalised. Nothing when no file was chosen or the name is not valid: the data
/// directory then takes its place.
std::optional<std::string> settings_check_name(std::string_view name, bool chosen) {
    return chosen ? file_name_normalise(name) : std::nullopt;
}

/// A name that is not valid gives way to the data directory, and takes the file's state with it.
void read_data(const SettingsLines& lines, const std::string& data_directory, DataSet& data) {
    const auto state = clamped(lines.datafile_state, DataFileState::None, DataFileState::Loaded);
    const auto name = settings_check_name(lines.datafile_name.view(), state != DataFileState::None);
    data.name = name.value_or(data_directory);
    data.state = name ? state : DataFileState::None;

    // A condition file counts as chosen in both states of the selection.
    const auto condition = settings_check_name(lines.condition_name.view(), true);
    data.selection.condition_name = condition.value_or(data_directory);
    data.selection.on = condition && number_in(lines.selection_state) >= stored_selection_on;

    const int weight = number_in(lines.weight_variable);
    data.weight = {.on = weight > 0, .variable = std::max(weight, 1)};
}

void write_data(SettingsLines& lines, const DataSet& data) {
    lines.datafile_name = data.name;
    lines.condition_name = data.selection.condition_name;
    put(lines.datafile_state, data.state);
    put(lines.selection_state, data.selection.on ? stored_selection_on : stored_selection_off);
    put(lines.weight_variable, data.weight.on ? data.weight.variable : 0);
}

/// Goes on with the output of the last run where it stopped. False when its disk file cannot be opened again, which
/// switches output off.
bool resume_output(Console& console, ByteReader& later_lines) {
    if (console.settings.output_mode == OutputMode::Off)
        return true;
    const OpenFileLine line = take<OpenFileLine>(later_lines).value_or(OpenFileLine{});
    console.settings.output_file_name = line.name.view();
    // A position that is refused, like a negative one, must not start the file again from the beginning.
    return console.output.resume(position_in(line.position).value_or(-1));
}

void resume_macro(Console& console, ByteReader& later_lines, int flags) {
    const auto line = take<OpenFileLine>(later_lines);
    const auto position = line ? position_in(line->position) : std::nullopt;
    if (position && (flags & (playing_flag | recording_flag)) != 0 && *position >= 0)
        console.keys.resume(
            {.recording = (flags & recording_flag) != 0, .file_name = line->name.str(), .position = *position});
}

/// What the file holds for the other modules when this one is the first to write it.
SettingsLines first_lines() {
    SettingsLines lines;
    put(lines.module_count, 1);
    put(lines.modules.front(), graphics_module.number);
    put(lines.swap_mode, 1);
    put(lines.spawn_mode, 0);
    put(lines.spawn_option, 0);
    return lines;
}

/// The entries of the other modules, as far as they are sound, in lines that are otherwise fresh.
SettingsLines carried_over(const SettingsLines& old) {
    constexpr int last_module = 32, last_swap_mode = 3;
    SettingsLines lines = first_lines();
    lines.kept_file = old.kept_file;
    lines.kept_file_flag = old.kept_file_flag;
    if (const int count = number_in(old.module_count); count >= 1 && count <= std::ssize(old.modules)) {
        put(lines.module_count, count);
        for (int i = 0; i < count; ++i)
            put(lines.modules[i], clamped(old.modules[i], 1, last_module));
    }
    if (dir_check(old.swap_directory.view())) {
        lines.swap_directory = old.swap_directory;
        put(lines.swap_mode, clamped(old.swap_mode, 1, last_swap_mode));
    }
    put(lines.spawn_mode, number_in(old.spawn_mode));
    put(lines.spawn_option, number_in(old.spawn_option));
    return lines;
}

} // namespace

SettingsFile::SettingsFile(Console& console, DataSet& data) : console_(console), data_(data), lines_(first_lines()) {}

bool SettingsFile::startup() {
    FrontState& settings = console_.settings;
    const std::string contents = machine::read_file(settings_name).value_or("");
    ByteReader file(contents);
    const auto whole = take<SettingsLines>(file);
    const SettingsLines lines = whole ? *whole : lines_of_short_file(file);

    lines_ = carried_over(lines);
    settings.data_directory = dir_check(lines.data_directory.view()).value_or("");
    if (whole) {
        read_console(lines, settings);
        read_data(lines, settings.data_directory, data_);
    } else {
        data_.name = data_.selection.condition_name = settings.data_directory;
        lines_.kept_file = settings.data_directory;
        lines_.kept_file_flag = "";
    }
    console_.apply_settings();
    if (whole && resume_output(console_, file))
        resume_macro(console_, file, number_in(lines.resume_flags));
    return whole.has_value();
}

void SettingsFile::write() {
    const FrontState& settings = console_.settings;
    const auto macro = console_.keys.macro_state();
    write_console(lines_, settings);
    write_data(lines_, data_);
    put(lines_.resume_flags, !macro ? 0 : macro->recording ? recording_flag : playing_flag);

    std::string contents = text_of(lines_);
    if (settings.output_mode != OutputMode::Off)
        contents += open_file_line(settings.output_file_name, console_.output.position());
    if (macro)
        contents += open_file_line(macro->file_name, macro->position);
    std::ignore = machine::replace_file(settings_name, contents);
}

void SettingsFile::shutdown() {
    write();
    console_.output.close_unit();
    console_.keys.close_macro();
    console_.restore_cursor();
}

} // namespace nuv::grafmenu
