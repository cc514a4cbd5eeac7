#include "grafmenu/shell/tools/file_browser.hpp"

#include "common/scoped_value.hpp"
#include "common/text/paths.hpp"
#include "common/text/strings.hpp"
#include "grafmenu/shell/dialogs/column_picker.hpp"
#include "grafmenu/shell/dialogs/file_dialogs.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/screen/decorations.hpp"
#include "grafmenu/shell/tools/children.hpp"
#include "platform/machine/directories.hpp"

namespace nuv::grafmenu {
namespace {

constexpr int names_per_row = 6;
constexpr int name_width = 12;

/// A name without wildcards stands for all files with its extension.
std::string browse_pattern(std::string_view text) {
    constexpr std::size_t longest_extension = 4;
    if (text.find_first_of("*?") != std::string_view::npos)
        return std::string(text);
    const PathParts parts = path_split(text);
    return std::string(parts.directory) + '*' +
           std::string(parts.extension.empty() ? ".*" : parts.extension.substr(0, longest_extension));
}

bool has_bad_drive(std::string_view pattern) {
    return pattern.size() > 1 && pattern[1] == ':' && (to_upper(pattern[0]) < 'A' || to_upper(pattern[0]) > 'Z');
}

/// A name without an extension gets a dot, so that no default extension is added to it later.
std::vector<std::string> dir_list_files(Screen& screen, std::string_view pattern) {
    const Window wait = Window::open_plain(screen, {1, 1, 32, 3});
    win_wait_line(screen, {2, 2}, "data transmitting ...  ");

    std::vector<std::string> names;
    for (const machine::DirectoryEntry& entry : machine::find_files(pattern))
        names.push_back(path_default_ext(entry.name, ""));
    return names;
}

std::optional<std::string> pick_file(Console& console, const std::string& pattern,
                                     const std::vector<std::string>& names) {
    Screen& screen = console.screen;
    const Area area = picker_area(screen, static_cast<int>(names.size()), names_per_row);
    const Window window = Window::open(screen, area, FrameStyle::Double);
    screen.write({area.row, screen_columns / 2 - static_cast<int>(pattern.size()) / 2}, ' ' + pattern + ' ', Ink::Box);
    screen.write({area.last_row(), 48}, " <cr>-load  <space>-review/edit ", Ink::Prompt);

    ColumnPicker picker(area, names, name_width);
    for (;;) {
        const KeyCode pressed = picker.run(console);
        if (pressed == key::esc)
            return std::nullopt;
        std::string path =
            std::string(path_split(pattern).directory) + names[static_cast<std::size_t>(picker.selected())];
        if (pressed == key::space)
            spawn_viewer_for_file(console, path);
        else if (path.size() > file_name_capacity)
            msg_error(console, Message::InvalidFileName);
        else
            return path;
    }
}

} // namespace

std::optional<std::string> file_browser(Console& console, std::string_view text) {
    const ScopedValue busy(console.keys.busy, true);
    console.screen.park_cursor();
    const std::string pattern = browse_pattern(str_is_blank(text) ? console.settings.data_directory : str_trim(text));
    const std::vector<std::string> names = dir_list_files(console.screen, pattern);
    if (!names.empty())
        return pick_file(console, pattern, names);

    console.beep();
    dlg_message_wait(console, has_bad_drive(pattern) ? " Wrong disk specification or invalid path"
                                                     : " No specified files or invalid path");
    return std::nullopt;
}

} // namespace nuv::grafmenu
