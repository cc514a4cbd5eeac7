/*
 * Holds the dialogs around a recording: typing a comment into it, giving it a key or throwing it
 * away, and opening the macro list. They read with wait_raw, so their own keys are neither
 * recorded nor taken as a command to play a macro. save_recorded_macro expects the recording file
 * to be closed, and loops until save_as or abandon reports that the file has been dealt with.
 */
#include "grafmenu/shell/input/macro_dialogs.hpp"

#include "grafmenu/shell/dialogs/messages.hpp"
#include "platform/machine/directories.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

constexpr std::size_t longest_comment = 80;

// Shows the end of a comment that is too long for the field, so the typing position stays in view.
// With 70 characters the first 11 are left out and the cursor stands at column 21 + 59 = 80.
void show_comment(Screen& screen, std::string_view comment) {
    constexpr Place at{2, 21};
    constexpr std::size_t room = 59;
    const std::string_view tail = comment.substr(comment.size() - std::min(comment.size(), room));
    screen.write_field(at, tail, room, Ink::Item);
    screen.cursor_to({at.row, at.column + static_cast<int>(tail.size())});
}

/// Makes the recording the macro `name`, keeping a former one as its backup. After a failure the former one stays.
bool install_recording(const std::string& name, const std::string& backup) {
    const bool replacing = machine::file_exists(name);
    if (replacing) {
        // Frees the backup name for the rename. The result can be ignored, as the rename that
        // follows is checked.
        static_cast<void>(machine::remove_file(backup));
        if (failed(machine::rename_file(name, backup)))
            return false;
    }
    if (!failed(machine::rename_file(recording_file_name, name)))
        return true;
    // The former macro has already moved to the backup name, so it is moved back.
    if (replacing)
        static_cast<void>(machine::rename_file(backup, name));
    return false;
}

// Number 3 gives nuvAlt03.mac with the backup nuvAlt03.~ac. A refused overwrite or a failed rename
// returns false, which keeps the caller's dialog open for another key.
bool save_as(Console& console, int number) {
    const std::string name = macro_file_name(number);
    if (machine::file_exists(name) && !dlg_ask_yes_no(console, " OVERWRITE? (y/n) ", AnswerFrom::Keyboard))
        return false;
    const bool saved = install_recording(name, "nuvAlt" + macro_digits(number) + ".~ac");
    dlg_message_wait(console, saved ? " Macro AltF" + macro_digits(number) + " saved " : " Macro NOT saved ",
                     AnswerFrom::Keyboard);
    return saved;
}

bool abandon(Console& console) {
    if (!dlg_ask_yes_no(console, " Abandon macro? (Y/N) ", AnswerFrom::Keyboard))
        return false;
    static_cast<void>(machine::remove_file(recording_file_name));
    return true;
}

} // namespace

std::string read_macro_comment(Console& console) {
    const Window window = Window::open_plain(console.screen, {1, 1, screen_columns, 3});
    console.screen.write({2, 2}, " Comments reading: ");
    std::string comment;
    for (bool open = true; open;) {
        show_comment(console.screen, comment);
        const KeyCode key = console.keys.wait_raw();
        const std::uint8_t character = key::character_of(key);
        // Once the text has 80 characters, the next key ends it, whichever it is.
        open = character != '}' && key != key::enter && comment.size() < longest_comment;
        // The range stops at 'z', which shuts out both braces. A brace inside the text would end
        // the comment early when the macro is played.
        if (character >= ' ' && character <= 'z')
            comment += static_cast<char>(character);
        else if (open && (key == key::backspace || key == key::left) && !comment.empty())
            comment.pop_back();
    }
    return "{" + comment + "}";
}

void save_recorded_macro(Console& console) {
    const Window window = Window::open(console.screen, {1, 1, 42, 4});
    console.screen.write({2, 2}, " Press <Alt> and F1..F10 to save macro  ", Ink::Box);
    console.screen.write({3, 2}, " <Ctrl+End> to review macros or <esc>   ", Ink::Box);
    console.screen.park_cursor();
    for (bool done = false; !done;) {
        const KeyCode key = console.keys.wait_raw();
        if (const auto number = macro_number_of(key))
            done = save_as(console, *number);
        else if (key == key::esc)
            done = abandon(console);
        else if (key == key::ctrl_end)
            review_macros(console);
    }
}

void review_macros(Console& console) {
    if (console.keys.hot_keys.has(HotKey::MacroList))
        console.hooks.macro_list();
    else
        msg_error(console, Message::OptionNotAvailable, AnswerFrom::Keyboard);
}

} // namespace nuv::grafmenu
