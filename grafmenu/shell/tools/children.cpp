#include "grafmenu/shell/tools/children.hpp"

#include "common/text/paths.hpp"
#include "common/text/strings.hpp"
#include "grafmenu/shell/dialogs/file_dialogs.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/dialogs/text_entry.hpp"
#include "platform/machine/environment.hpp"
#include "platform/machine/program.hpp"

namespace nuv::grafmenu {
namespace {

std::string_view viewer_for(std::string_view name) {
    const std::string extension = str_upper(path_split(name).extension);
    return extension == ".NUV" ? "NUV_QDAT.EXE" : extension == ".SEL" ? "NUV_SV.EXE" : "NUV_TV.EXE";
}

/// Whether the program was found and ended without complaint. The screen is as before afterwards.
bool spawn_program(Console& console, std::string_view program, std::string_view argument) {
    const auto path = machine::find_on_path(program);
    if (!path)
        return false;
    const Window window(console.screen, console.screen.all(), Ink::Terminal);
    const std::optional<int> status = machine::run_child(*path, argument);
    console.apply_settings();
    console.screen.park_cursor();
    console.keys.flush();
    return status == 0;
}

/// Runs a command line through the command interpreter, on a blank screen with the cursor at its top, as the
/// commands expect it.
void spawn_dos_command(Console& console, const std::string& command) {
    Screen& screen = console.screen;
    screen.clear_rect(screen.all(), Ink::Terminal);
    screen.cursor_to({1, 1});
    machine::run_command(command);
    screen.park_cursor();
    console.keys.flush();
}

} // namespace

void spawn_viewer_for_file(Console& console, std::string_view name) {
    name = str_trim(name);
    if (!spawn_program(console, viewer_for(name), name))
        dlg_message_wait(console, " NUV: VIEWER cannot be loaded");
}

void file_view_prompt(Console& console, std::string_view offered) {
    Screen& screen = console.screen;
    const Area area{screen.rows() - 23, 35, 45, 3};
    const Window window = Window::open_plain(screen, area);
    screen.write({area.row, 37}, " Enter file name to view ", Ink::Prompt);
    screen.write({area.last_row(), 51}, " F1-expand global file name ", Ink::Prompt);

    TextField field{.at = {area.row + 1, 37},
                    .capacity = file_name_capacity,
                    .text = std::string(offered),
                    .selected = true,
                    .kind = FieldKind::FileName};
    if (text_accept(console, field))
        spawn_viewer_for_file(console, field.text);
}

void shell_dos_prompt(Console& console) {
    Screen& screen = console.screen;
    const int row = screen.rows() - 1;
    const Window window(screen, screen.all());
    screen.write({row, 4}, ">");
    const auto command = field_text_input(console, {.at = {row, 5},
                                                    .capacity = 75,
                                                    .hint = "     Type DOS command",
                                                    .hint_at = {row + 1, 6},
                                                    .keys_at = Place{row + 1, 40}});
    if (!command)
        return;
    spawn_dos_command(console, *command);
    press_any_key_bios(console);
}

void press_any_key_bios(Console& console) {
    console.screen.write({console.screen.rows(), 1}, " press any key ");
    console.keys.read_keyboard();
}

} // namespace nuv::grafmenu
