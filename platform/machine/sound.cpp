/*
 * Puts tones on the queue in the machine's hardware record; the bell is an ordinary tone of 896
 * hertz and 120 milliseconds.
 */
#include "platform/machine/sound.hpp"

#include "platform/machine/internal/attachment.hpp"

namespace nuv::machine {

void tone(int hertz, std::chrono::milliseconds length) {
    const Tone played{.hertz = hertz, .milliseconds = static_cast<int>(length.count())};
    hardware().tones.push({&played, 1});
}

void beep() {
    constexpr int bell_hertz = 896;
    constexpr std::chrono::milliseconds bell_length{120};
    tone(bell_hertz, bell_length);
}

} // namespace nuv::machine
