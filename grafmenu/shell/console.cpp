/*
 * Takes over the cursor and the critical-error handler for the console's lifetime and gives them
 * back at its end. It also applies the row setting and plays the error sound.
 */
#include "grafmenu/shell/console.hpp"

#include "grafmenu/shell/dialogs/critical_error.hpp"
#include "platform/machine/sound.hpp"

#include <array>
#include <utility>

namespace nuv::grafmenu {

Console::Console()
    : former_cursor_(machine::cursor_shape()),
      former_critical_handler_(machine::set_critical_error_handler(
          [this](const machine::CriticalError& error) { return crit_error_handler(screen, error); })) {
    // The cursor's shape was saved in the initialisers, before this changes it.
    screen.park_cursor();
    keys.flush();
}

Console::~Console() {
    // The installed handler captures this console, so it must be replaced before the console goes.
    machine::set_critical_error_handler(std::move(former_critical_handler_));
    restore_cursor();
}

void Console::restore_cursor() {
    if (former_cursor_)
        machine::set_cursor_shape(*std::exchange(former_cursor_, std::nullopt));
}

void Console::apply_settings() {
    const bool standard = settings.screen_rows == machine::standard_text_rows;
    machine::set_text_rows(standard ? machine::standard_text_rows : machine::most_text_rows);
    screen.park_cursor();
}

void Console::sound_attention() const {
    /// The timer divisors of the tune's notes.
    using AttentionSound = std::array<int, 5>;
    constexpr AttentionSound timer_divisors = {1720, 880, 440, 220, 1720};
    constexpr std::chrono::milliseconds ninth{5};
    // The last digit sets the length: 23 gives notes of 15 ms, while 20 gives silence.
    const int ninths = settings.pointer_code % 10;
    if (ninths <= 0)
        return;
    for (const int divisor : timer_divisors)
        machine::tone(machine::timer_frequency / divisor, ninths * ninth);
}

void Console::beep() {
    // The error is noted even when the sound is off.
    keys.note_error();
    sound_attention();
}

} // namespace nuv::grafmenu
