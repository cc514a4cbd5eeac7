#pragma once

#include <chrono>

/// The speaker. Tones queue up and play while the program goes on.
namespace nuv::machine {

/// A timer divisor n gives the pitch `timer_frequency / n`.
constexpr int timer_frequency = 1193182;

void tone(int hertz, std::chrono::milliseconds length);
void beep();

} // namespace nuv::machine
