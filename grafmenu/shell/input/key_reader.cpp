/*
 * Turns typed keys, mouse actions and the bytes of a macro file into one stream of key codes.
 * read_code takes each key from the playing file or from next_typed, which also starts macros and
 * copies keys into a recording. wait_raw works below the macros, so a dialog that calls it neither
 * plays nor records. The playing and the recording file sit in two optionals, and whether one is
 * filled decides the path a key takes.
 */
#include "grafmenu/shell/input/key_reader.hpp"

#include "grafmenu/shell/dialogs/fatal.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"
#include "grafmenu/shell/input/macro_dialogs.hpp"

#include <utility>

namespace nuv::grafmenu {
namespace {

void shell_interrupt_question(Console& console) {
    console.sound_attention();
    if (dlg_ask_yes_no(console, " INTERRUPT the program and return to NUV main menu? (Y/N)", AnswerFrom::Keyboard))
        shell_fatal_exit(console);
}

// A name that belongs to none of the numbered macros leaves the number blank; the text is 24
// characters long either way. The caller owns the window, so the banner stands while one key is
// fetched.
Window playing_banner(Screen& screen, std::string_view file_name) {
    std::string text = " Executing macro AltF   ";
    for (int number = 1; number <= macro_count; ++number)
        if (file_name == macro_file_name(number))
            text = " Executing macro AltF" + macro_digits(number) + " ";
    Window window = Window::open_plain(screen, {1, 1, 28, 3});
    screen.write({2, 2}, text, Ink::Prompt);
    return window;
}

} // namespace

KeyCode KeyReader::read_code() {
    for (;;) {
        const SavedCursor cursor;
        check_pending_error();
        const std::optional<KeyCode> key = playing_ ? next_played() : next_typed();
        if (key == key::f(9) && hot_keys.has(HotKey::OptionsWindow)) {
            // Should the window read keys through this reader, F9 comes back as a plain key and
            // opens no second window. The hot key returns at the end of this scope.
            const HotKeyOff only_one(*this, HotKey::OptionsWindow);
            console_.screen.park_cursor();
            console_.hooks.options_window();
        } else if (key) {
            console_.output.release_hold();
            return current_ = *key;
        }
    }
}

bool KeyReader::idle() const {
    return !busy && !console_.progress.running();
}

/// Nothing when the macro is over.
std::optional<KeyCode> KeyReader::next_played() {
    const Window banner = playing_banner(console_.screen, playing_->name);
    // While the reader is busy or the progress box runs, a break reaches the macro only if the key
    // option is not 0.
    const bool interruptible = idle() || console_.settings.key_option != 0;
    // The break is peeked at before the next key is read from the file, so a refusal costs the
    // macro nothing.
    if (interruptible && break_waiting() && confirm_macro_interrupt())
        return std::nullopt;

    from_mouse_ = false;
    const auto key = playing_->next_key();
    if (!key)
        stop_playing();
    return key;
}

/// Nothing when the key was one of those that work the macros.
std::optional<KeyCode> KeyReader::next_typed() {
    std::optional<Window> banner;
    if (recording_)
        banner = Window::label(console_.screen, {1, 2}, " RECORDING MACRO; {}-comments; <Ctrl+Home>-finish ");
    const KeyCode key = wait_raw();
    // The banner goes before a branch below opens a dialog or the key is handed to the screen
    // underneath.
    banner.reset();

    // Tested first, so the key that ends a recording is never written to it. Ctrl+End and the
    // Alt+F keys are tested after the recording branches, so during a recording they are recorded
    // and passed on instead of acting.
    if (key == key::ctrl_home) {
        toggle_recording();
    } else if (recording_ && key == key::typed('{')) {
        record(read_macro_comment(console_));
    } else if (recording_) {
        record(macro_bytes(key));
        return key;
    } else if (key == key::ctrl_end) {
        console_.screen.park_cursor();
        review_macros(console_);
    } else if (const auto number = macro_number_of(key)) {
        start_playing(*number);
    } else {
        return key;
    }
    return std::nullopt;
}

// Never returns a break key. When idle, a break brings the question about leaving; otherwise it is
// dropped, and the wait goes on.
KeyCode KeyReader::wait_raw() {
    for (;;) {
        const KeyCode key = wait_for_key();
        if (!is_break(key))
            return current_ = key;
        if (idle())
            shell_interrupt_question(console_);
    }
}

KeyCode KeyReader::wait_for_key() {
    const MouseTuning tuning = MouseTuning::from_pointer_code(console_.settings.pointer_code);
    while (!machine::peek_key()) {
        if (const auto key = mouse_.key_from_mouse(tuning)) {
            from_mouse_ = true;
            return *key;
        }
        machine::wait_for_input();
    }
    return read_keyboard();
}

KeyCode KeyReader::read_keyboard() {
    from_mouse_ = false;
    return canonical_key(machine::read_key());
}

void KeyReader::flush() {
    mouse_.reset();
    machine::flush_keys();
}

bool KeyReader::confirm_stop() {
    console_.sound_attention();
    const bool stop = playing_ ? confirm_macro_interrupt() : msg_question(console_, Question::BreakAction);
    if (stop)
        console_.progress.finish();
    return stop;
}

bool KeyReader::confirm_macro_interrupt() {
    const bool interrupt = dlg_ask_yes_no(console_, " INTERRUPT macro? (Y/N)", AnswerFrom::Keyboard);
    if (interrupt)
        stop_playing();
    return interrupt;
}

// Stops at the first match and drops nothing behind it. The keys read here do not change what
// current() gives.
bool KeyReader::drain_until(KeyCode key) {
    while (machine::peek_key()) {
        if (read_keyboard() == key) {
            console_.sound_attention();
            return msg_question(console_, Question::BreakAction);
        }
    }
    return false;
}

void KeyReader::check_pending_error() {
    // The exchange stands first so that the mark is cleared outside a command run too; otherwise
    // an old error would end a run started later.
    if (std::exchange(error_pending_, false) && in_command_run())
        batch_abort();
}

void KeyReader::start_playing(int number) {
    const std::string name = macro_file_name(number);
    auto file = machine::File::open(name);
    if (!file)
        return dlg_message_wait(console_, " Macro " + name + " not found ", AnswerFrom::Keyboard);
    // An error would cut the file of a command run, so no earlier run's mark may pass to the user's macro.
    console_.settings.run_flags &= ~FrontState::command_run_active;
    playing_ = MacroFile{*std::move(file), name};
}

void KeyReader::stop_playing() {
    console_.settings.run_flags &= ~FrontState::command_run_active;
    playing_.reset();
    // Without this, keys typed while the macro played would go to the next screen as input.
    flush();
}

void KeyReader::toggle_recording() {
    const std::string name(recording_file_name);
    if (recording_) {
        // The file is closed first, because saving renames it and abandoning deletes it.
        recording_.reset();
        save_recorded_macro(console_);
    } else if (auto file = machine::File::create(name)) {
        recording_ = MacroFile{*std::move(file), name};
    } else {
        console_.screen.write({console_.screen.rows(), 1}, " File " + name + "can not be opend ");
        console_.sound_attention();
    }
}

void KeyReader::record(std::string_view bytes) {
    if (!failed(recording_->file.write(bytes)))
        return;
    recording_.reset();
    static_cast<void>(machine::remove_file(recording_file_name));
    msg_error(console_, Message::WriteError);
}

std::optional<InputSource> KeyReader::macro_state() const {
    const std::optional<MacroFile>& macro = recording_ ? recording_ : playing_;
    if (!macro)
        return std::nullopt;
    return InputSource{.recording = recording_.has_value(),
                       .file_name = macro->name,
                       .position = static_cast<std::int64_t>(macro->file.position())};
}

bool KeyReader::resume(const InputSource& state) {
    auto file =
        machine::File::open(state.file_name, state.recording ? machine::Access::ReadWrite : machine::Access::Read);
    if (!file || state.position < 0)
        return false;
    // A position behind the end is cut to the file size: 500 in a file of 300 bytes becomes 300.
    // Negative ones were refused above, since the cast would make them huge.
    file->seek(std::min(static_cast<std::uint64_t>(state.position), file->size()));
    (state.recording ? recording_ : playing_) = MacroFile{*std::move(file), state.file_name};
    if (in_command_run())
        batch_next_command();
    return true;
}

} // namespace nuv::grafmenu
