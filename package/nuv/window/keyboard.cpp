/*
 * Translates SDL keyboard events into key codes in two ways. A key press is matched by name and
 * passed to `key_code`; if that yields nothing, the text event that follows supplies the
 * characters. `text_taken_` links the two, so that one press is not entered twice. Digits typed on
 * the keypad with the left Alt held are gathered in `alt_number_` and come out as one character
 * when Alt is released.
 */
#include "package/nuv/window/keyboard.hpp"

#include "package/nuv/supervisor/key_names.hpp"

#include <string>
#include <utility>

namespace nuv::package {
namespace {

// A name may appear in several rows, one for each desktop key that stands for it.
struct DesktopKey {
    std::string_view name;
    SDL_Keycode key;
    SDL_Keycode on_keypad = SDLK_UNKNOWN; ///< The keypad key that stands for it while Num Lock is off.
};

// clang-format off
constexpr DesktopKey desktop_keys[] = {
    {"Esc",       SDLK_ESCAPE},
    {"Enter",     SDLK_RETURN},
    {"Enter",     SDLK_KP_ENTER},
    {"Tab",       SDLK_TAB},
    {"Backspace", SDLK_BACKSPACE},
    {"Home",      SDLK_HOME,     SDLK_KP_7},
    {"Up",        SDLK_UP,       SDLK_KP_8},
    {"PgUp",      SDLK_PAGEUP,   SDLK_KP_9},
    {"Left",      SDLK_LEFT,     SDLK_KP_4},
    {"Right",     SDLK_RIGHT,    SDLK_KP_6},
    {"End",       SDLK_END,      SDLK_KP_1},
    {"Down",      SDLK_DOWN,     SDLK_KP_2},
    {"PgDn",      SDLK_PAGEDOWN, SDLK_KP_3},
    {"Ins",       SDLK_INSERT,   SDLK_KP_0},
    {"Del",       SDLK_DELETE,   SDLK_KP_PERIOD},
    {"Keypad*",   SDLK_KP_MULTIPLY},
    {"Keypad-",   SDLK_KP_MINUS},
    {"Keypad+",   SDLK_KP_PLUS},
    {"Break",     SDLK_PAUSE},
    {"Break",     SDLK_CANCEL},
    {"PrtSc",     SDLK_PRINTSCREEN},
};
// clang-format on

/// The key's name for `key_code`; empty for one that only types text.
std::string name_of(const SDL_Keysym& key, Modifiers modifiers) {
    // Rows without a keypad key hold SDLK_UNKNOWN there, so an unknown key would otherwise match
    // the first row and act as Esc.
    const bool keypad_moves = (key.mod & KMOD_NUM) == 0 && key.sym != SDLK_UNKNOWN;
    for (const DesktopKey& known : desktop_keys)
        if (known.key == key.sym || (keypad_moves && known.on_keypad == key.sym))
            return std::string(known.name);
    // SDL numbers F1 to F10 in sequence, so SDLK_F3 gives "F3". F11 and F12 get no name.
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10)
        return 'F' + std::to_string(key.sym - SDLK_F1 + 1);
    // With Ctrl or Alt a character key cannot be left to text input, so it is named by its own
    // symbol.
    if ((modifiers.ctrl || modifiers.alt) && key.sym > ' ' && key.sym <= '~')
        return {static_cast<char>(key.sym)};
    return {};
}

std::optional<int> keypad_digit(SDL_Keycode key) {
    // SDL places keypad 0 after keypad 9, so it falls outside the range below.
    if (key == SDLK_KP_0)
        return 0;
    return key >= SDLK_KP_1 && key <= SDLK_KP_9 ? std::optional(key - SDLK_KP_1 + 1) : std::nullopt;
}

} // namespace

std::vector<KeyCode> KeyTranslator::translate(const SDL_Event& event) {
    // The flag is cleared by the one text event that it suppresses.
    if (event.type == SDL_TEXTINPUT && !std::exchange(text_taken_, false))
        return keys_typing(event.text.text);
    if (event.type == SDL_KEYDOWN)
        if (const auto code = key_down(event.key.keysym))
            return {*code};
    // Zero means that no digits were entered, so a plain tap of Alt gives no key.
    if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_LALT && alt_number_ != 0)
        return {key::make(0, std::exchange(alt_number_, 0))};
    return {};
}

std::optional<KeyCode> KeyTranslator::key_down(const SDL_Keysym& key) {
    // The right Alt key is AltGr on most layouts, so only the left one counts.
    const Modifiers modifiers{
        .shift = (key.mod & KMOD_SHIFT) != 0, .ctrl = (key.mod & KMOD_CTRL) != 0, .alt = (key.mod & KMOD_LALT) != 0};
    // Must come before `key_code`: with Num Lock off, keypad 7 would otherwise count as Home.
    if (const auto digit = keypad_digit(key.sym); digit && modifiers.alt) {
        // Digits shift in from the right: 1, 3, 0 give 1, 13, 130. The remainder keeps the code in
        // one byte, so 300 becomes 44.
        alt_number_ = (alt_number_ * 10 + *digit) % 256;
        text_taken_ = true;
        return std::nullopt;
    }
    const auto code = key_code(name_of(key, modifiers), modifiers);
    // Set on every such press, also to false, so that a key which brought no text does not swallow
    // the next character.
    text_taken_ = code.has_value();
    return code;
}

} // namespace nuv::package
