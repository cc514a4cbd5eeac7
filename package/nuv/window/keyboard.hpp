#pragma once

#include "codes/keys.hpp"

#include <SDL.h>
#include <optional>
#include <vector>

namespace nuv::package {

/// Turns the desktop's keyboard events into key codes. Characters come from text input, so that every layout and AltGr
/// work; all other keys come from key events.
class KeyTranslator {
public:
    std::vector<KeyCode> translate(const SDL_Event& event);

private:
    std::optional<KeyCode> key_down(const SDL_Keysym& key);

    /// The key just pressed has been dealt with, so the text that it brings is to be dropped.
    bool text_taken_ = false;
    /// The character code being entered on the keypad while Alt is held.
    int alt_number_ = 0;
};

} // namespace nuv::package
