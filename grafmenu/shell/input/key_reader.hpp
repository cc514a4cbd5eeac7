#pragma once

#include "codes/keys.hpp"
#include "grafmenu/shell/input/hot_keys.hpp"
#include "grafmenu/shell/input/macro_file.hpp"
#include "grafmenu/shell/input/mouse_keys.hpp"
#include "platform/machine/input.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace nuv::grafmenu {

class Console;

/// A macro or command run under way, which the settings file carries over to the next program.
struct InputSource {
    /// Keys are written to the file rather than taken from it.
    bool recording = false;
    std::string file_name;
    std::int64_t position = 0;
};

/// The one source of keys for all screens: keyboard, mouse, a playing macro or a command run. It also records
/// macros, opens the hot-key windows and treats Ctrl-C and Ctrl-Break.
///
/// A character has one code whichever key typed it, so results compare equal to `key::enter`, `key::esc` and so on.
class KeyReader {
public:
    explicit KeyReader(Console& console) : console_(console) {}

    /// Waits for the next key.
    KeyCode read_code();
    /// Waits for a key of the keyboard or the mouse, which no macro plays or records.
    KeyCode wait_raw();
    /// Waits for a key of the keyboard alone. Ctrl-C and Ctrl-Break are keys like any other.
    KeyCode read_keyboard();

    /// The key that was read last, such as the Up or Down that ended an entry.
    KeyCode current() const { return current_; }
    /// Whether that key was a movement or a click of the mouse.
    bool from_mouse() const { return from_mouse_; }
    /// Whether Scroll Lock is on.
    bool scroll_lock() const { return machine::scroll_lock(); }

    /// Drops what was typed or clicked ahead.
    void flush();

    /// Whether Ctrl-C or Ctrl-Break is waiting and the user confirms it; that also closes the progress box. While no
    /// key has come or gone since the last poll it costs one memory read, so that a long pass may poll once per case.
    bool poll_stop() {
        if (!watch_.stirred())
            return false;
        watch_.rearm();
        return break_waiting() && confirm_stop();
    }
    /// Drops waiting keys up to the given one. Whether it was there and the user confirms the break.
    bool drain_until(KeyCode key);

    /// Marks that an error was sounded.
    void note_error() { error_pending_ = true; }
    /// Ends a command run, and with it the program, if an error was sounded since the last key.
    void check_pending_error();

    /// The macro or command run under way.
    std::optional<InputSource> macro_state() const;
    /// Goes on with a macro or command run of an earlier program. False when its file cannot be opened.
    bool resume(const InputSource& state);
    /// Closes the file of the macro or command run at the end of the run, after the settings have noted its state.
    void close_macro() {
        playing_.reset();
        recording_.reset();
    }

    /// The hot keys and F9 window entries that are on.
    HotKeys hot_keys = HotKeys::all();

    /// Ctrl-C and Ctrl-Break do not offer to leave the program, just as under the progress box.
    bool busy = false;

private:
    static bool is_break(KeyCode key) { return key == key::ctrl_c || key == key::ctrl_break; }
    static bool break_waiting() {
        const auto waiting = machine::peek_key();
        return waiting && is_break(*waiting);
    }

    bool idle() const;
    std::optional<KeyCode> next_played();
    std::optional<KeyCode> next_typed();
    KeyCode wait_for_key();
    bool confirm_stop();
    bool confirm_macro_interrupt();

    void start_playing(int number);
    void stop_playing();
    void toggle_recording();
    void record(std::string_view bytes);

    bool in_command_run() const;
    void batch_next_command();
    void batch_abort();
    void drop_command_run();

    Console& console_;
    machine::KeyWatch watch_;
    MouseKeys mouse_;
    /// At most one of the two is there.
    std::optional<MacroFile> playing_, recording_;
    KeyCode current_{};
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
