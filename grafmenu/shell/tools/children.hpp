#pragma once

#include <string_view>

namespace nuv::grafmenu {

class Console;

/// Shows a file in the package's viewer for its extension, and says so when that cannot be run.
void spawn_viewer_for_file(Console& console, std::string_view name);

/// Asks for the name of a file to view, starting from `offered`, and shows it.
void file_view_prompt(Console& console, std::string_view offered);

/// Asks for a command and runs it on a blank screen.
void shell_dos_prompt(Console& console);

/// Says " press any key " on the last row and waits for the keyboard, which no macro answers.
void press_any_key_bios(Console& console);

} // namespace nuv::grafmenu
