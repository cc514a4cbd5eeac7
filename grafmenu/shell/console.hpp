#pragma once

#include "grafmenu/shell/front_state.hpp"
#include "grafmenu/shell/input/key_reader.hpp"
#include "grafmenu/shell/output/output.hpp"
#include "grafmenu/shell/screen/decorations.hpp"
#include "grafmenu/shell/screen/progress_state.hpp"
#include "grafmenu/shell/screen/screen.hpp"
#include "platform/machine/screen.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuv::grafmenu {

/// What the console needs of the program above it. Each may be left as it is.
struct ConsoleHooks {
    /// F9: the options window.
    std::function<void()> options_window = [] {};
    /// Ctrl+End: the list of saved macros.
    std::function<void()> macro_list = [] {};
    /// F1 or a pattern in a file-name field: takes the field's text, gives its new text when a file was chosen.
    std::function<std::optional<std::string>(const std::string&)> file_browser = [](const std::string&) {
        return std::optional<std::string>();
    };
    /// The variable names of the open data file, for F10 in a variable-number field.
    std::function<std::vector<std::string>()> variable_names = [] { return std::vector<std::string>(); };
    /// The data file's name and header text, which the save dialogs offer.
    std::function<std::string()> data_file_name = [] { return std::string(); };
    std::function<std::string()> data_file_header = [] { return std::string(); };
};

/// The front end's contact with its user: screen, keys, progress box and reports. Messages, menus and entry lines
/// are the functions of dialogs/, which take the console.
class Console {
public:
    /// Hides the cursor, drops waiting keys and takes over the critical-error box.
    Console();
    /// Gives the critical-error box back, and the cursor shape unless `restore_cursor` did.
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    /// Gives the screen the number of rows that the settings ask for. Call it after reading the settings file.
    void apply_settings();

    /// Gives the cursor the shape that it had before the console hid it. Only the first call does anything.
    void restore_cursor();

    /// Plays the attention sound.
    void sound_attention() const;

    /// Sounds an error. During a command run the next wait for a key ends the run.
    void beep();

    FrontState settings;
    ConsoleHooks hooks;
    Screen screen{settings.colours};
    ProgressState progress{screen, settings};
    KeyReader keys{*this};
    Output output{*this};
    /// Typing inserts rather than overwrites, in every field.
    bool insert_mode = false;
    /// The page of the program's help that "more help" opens, or 0 for the general help alone. The entry is there
    /// only while its hot key is on.
    int help_topic = 1;

private:
    std::optional<machine::CursorShape> former_cursor_;
    machine::CriticalErrorHandler former_critical_handler_;
};

} // namespace nuv::grafmenu
