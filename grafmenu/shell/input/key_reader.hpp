#pragma once

#include "codes/keys.hpp"
#include "grafmenu/shell/input/hot_keys.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace nuv::grafmenu {

class Console;
class MacroPlayer;
class MacroRecorder;

/// What is being typed. In a file name F1, and in a variable number F10, belongs to the field and is not recorded.
enum class FieldKind { Text, FileName, VariableNumber };

/// A macro or command run under way, which the settings file carries over to the next program.
struct MacroState {
    /// Keys are written to the file rather than taken from it.
    bool recording = false;
    std::string file_name;
    std::int64_t position = 0;
};

/// The file of the macro on Alt+F1 .. Alt+F10.
std::string macro_file_name(int number);

/// The one source of keys for all screens: keyboard, mouse, a playing macro or a command run. It also records
/// macros, opens the hot-key windows and treats Ctrl-C and Ctrl-Break.
///
/// A character has one code whichever key typed it, so results compare equal to `Key::Enter`, `Key::Esc` and so on.
class KeyReader {
public:
    explicit KeyReader(Console& console);
    ~KeyReader();

    /// Waits for the next key.
    Key read(FieldKind field = FieldKind::Text);
    /// Waits for a key of the keyboard or the mouse, which no macro plays or records.
    Key read_raw();
    /// The same, but Ctrl-C and Ctrl-Break are keys like any other.
    Key read_keyboard();

    /// The key that was read last, such as the Up or Down that ended an entry.
    Key current() const { return current_; }
    /// Whether that key was a movement or a click of the mouse.
    bool from_mouse() const { return from_mouse_; }
    /// Whether Scroll Lock is on.
    bool scroll_lock() const;

    /// Drops what was typed or clicked ahead.
    void flush();

    /// Whether Ctrl-C or Ctrl-Break is waiting and the user confirms it; that also closes the progress box.
    bool poll_stop();
    /// Drops waiting keys up to the given one. Whether it was there and the user confirms the break.
    bool drain_until(Key key);

    /// Marks that an error was sounded.
    void note_error() { error_pending_ = true; }
    /// Ends a command run, and with it the program, if an error was sounded since the last key.
    void check_pending_error();

    /// The macro or command run under way.
    std::optional<MacroState> macro_state() const;
    /// Goes on with a macro or command run of an earlier program. False when its file cannot be opened.
    bool resume(const MacroState& state);

    HotKeys hot_keys = HotKeys::all();

private:
    Console& console_;
    Key current_{};
    bool from_mouse_ = false;
    bool error_pending_ = false;
};

/// Switches a hot key off for a scope.
class [[nodiscard]] HotKeyOff {
public:
    HotKeyOff(KeyReader& keys, HotKey key) : keys_(keys), key_(key), was_on_(keys.hot_keys.has(key)) {
        keys.hot_keys = keys.hot_keys.without(key);
    }
    ~HotKeyOff() {
        if (was_on_)
            keys_.hot_keys = keys_.hot_keys.with(key_);
    }
    HotKeyOff(const HotKeyOff&) = delete;
    HotKeyOff& operator=(const HotKeyOff&) = delete;

private:
    KeyReader& keys_;
    HotKey key_;
    bool was_on_;
};

} // namespace nuv::grafmenu
