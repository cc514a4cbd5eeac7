#pragma once

#include "codes/keys.hpp"

#include <optional>
#include <vector>

namespace nuv::package {

struct Modifiers {
    bool shift = false, ctrl = false, alt = false;
};

/// The code of a key ("Enter", "F3", "a") under modifiers; nothing when the keyboard has no such key.
std::optional<KeyCode> key_code(std::string_view key, Modifiers modifiers);

/// The same for a name that carries its modifiers: "Ctrl+Backspace". "Alt+Keypad130" enters a character by its code.
std::optional<KeyCode> key_named(std::string_view name);

/// The keys that type a UTF-8 text. Characters that the code page lacks come out as '?'.
std::vector<KeyCode> keys_typing(std::string_view text);

/// The words of a line.
std::vector<std::string_view> split_words(std::string_view line);

} // namespace nuv::package
