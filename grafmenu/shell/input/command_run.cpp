// The key reader's part in a command run: a macro that the package's command language wrote, and that fails at the
// first error.

#include "common/text/strings.hpp"
#include "grafmenu/shell/dialogs/fatal.hpp"
#include "grafmenu/shell/input/key_reader.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

constexpr std::string_view screen_dump_name = "~nuv.scr";
/// All that is left of a command file whose run failed.
constexpr std::string_view failed_run_mark = "4";
constexpr int failed_run_code = 1;

bool screen_dump() {
    std::string dump;
    for (const machine::Cell& cell : machine::text_cells())
        dump += {cell.character, static_cast<char>(cell.attribute)};
    return !failed(machine::replace_file(screen_dump_name, dump));
}

} // namespace

bool KeyReader::in_command_run() const {
    return playing_ && (console_.settings.run_flags & FrontState::command_run_active) != 0;
}

void KeyReader::batch_next_command() {
    const std::optional<CommandRecord> record = playing_->next_command();
    if (!record)
        return drop_command_run();
    if (record->report_style != 0)
        console_.settings.report_style = std::min(static_cast<ReportStyle>(record->report_style), ReportStyle::Long);
    if (!record->job_header.empty())
        console_.settings.job_header = str_trim_right(record->job_header);
}

void KeyReader::batch_abort() {
    console_.settings.run_flags |= FrontState::command_run_abandoned;
    if (!screen_dump() || failed(machine::replace_file(playing_->name, failed_run_mark)))
        return drop_command_run();
    playing_->file.seek(0);
    shell_fatal_exit(console_, failed_run_code);
}

void KeyReader::drop_command_run() {
    stop_playing();
    const Window line = Window::label(
        console_.screen, {1, 1}, " JXL: an error has occurred in NUV module          press any key to continue... ",
        Ink::HotkeyInverse);
    wait_raw();
}

} // namespace nuv::grafmenu
