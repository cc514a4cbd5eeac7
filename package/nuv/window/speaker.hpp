#pragma once

#include "platform/machine/internal/hardware.hpp"

#include <SDL.h>

namespace nuv::package {

/// Plays tones as square waves. The sound device is open only while there is something to play; without one, it is
/// mute.
class Speaker {
public:
    Speaker() = default;
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void play(machine::Tone tone);
    /// Gives the device back once it has been silent for a while.
    void rest();

private:
    bool open();

    SDL_AudioDeviceID device_ = 0;
    bool unavailable_ = false;
    Uint64 last_sound_ms_ = 0;
};

} // namespace nuv::package
