/*
 * Turns written key names into the machine's key codes. `key_named` strips the modifiers off a
 * full name such as "Shift+F3" and hands the rest to `key_code`, which tries the table first, then
 * the numbered keys, then single characters. Plain text skips the names and becomes one key for
 * each code page byte. A name that fits no case gives an empty optional, and nothing is kept
 * between calls.
 */
#include "package/nuv/supervisor/key_names.hpp"

#include "platform/machine/code_page.hpp"

#include <cctype>
#include <charconv>

namespace nuv::package {
namespace {

// A row has one code for each modifier and none for combinations, so `choose` has to settle on a
// single column.
struct NamedKey {
    std::string_view name;
    KeyCode plain, shift, ctrl, alt;
};

// clang-format off
constexpr NamedKey named_keys[] = {
    // name       plain              with Shift         with Ctrl            with Alt
    {"Esc",       key::esc,          key::esc,          key::esc,            0x0100},
    {"Enter",     key::enter,        key::enter,        key::ctrl_enter,     0x1C00},
    {"Space",     key::space,        key::space,        key::space,          key::space},
    {"Tab",       key::tab,          key::shift_tab,    0x9400,              0xA500},
    {"Backspace", key::backspace,    key::backspace,    key::ctrl_backspace, 0x0E00},
    {"Home",      key::home,         0x4737,            key::ctrl_home,      0x9700},
    {"Up",        key::up,           0x4838,            key::ctrl_up,        0x9800},
    {"PgUp",      key::page_up,      0x4939,            key::ctrl_page_up,   0x9900},
    {"Left",      key::left,         0x4B34,            key::ctrl_left,      0x9B00},
    {"Right",     key::right,        0x4D36,            key::ctrl_right,     0x9D00},
    {"End",       key::end,          0x4F31,            key::ctrl_end,       0x9F00},
    {"Down",      key::down,         0x5032,            key::ctrl_down,      0xA000},
    {"PgDn",      key::page_down,    0x5133,            key::ctrl_page_down, 0xA100},
    {"Ins",       key::insert,       0x5230,            key::ctrl_insert,    0xA200},
    {"Del",       key::del,          0x532E,            key::ctrl_del,       0xA300},
    {"Keypad*",   key::keypad_star,  key::keypad_star,  0x9600,              0x3700},
    {"Keypad-",   key::keypad_minus, key::keypad_minus, 0x8E00,              0x4A00},
    {"Keypad+",   key::keypad_plus,  key::keypad_plus,  0x9000,              0x4E00},
};
// clang-format on

KeyCode choose(const NamedKey& codes, Modifiers modifiers) {
    // The order of the tests is the ranking: Ctrl+Shift+Home gives the Ctrl code, because Shift is
    // looked at last.
    if (modifiers.alt)
        return codes.alt;
    if (modifiers.ctrl)
        return codes.ctrl;
    return modifiers.shift ? codes.shift : codes.plain;
}

/// The number after a prefix, when the text is nothing else and the number lies in 1..highest.
std::optional<int> number_after(std::string_view prefix, std::string_view text, int highest) {
    if (!text.starts_with(prefix))
        return std::nullopt;
    // Zero must be the start value. For a bare "F" `from_chars` reads nothing and returns its
    // start, which is also `end`; for a number too large for an int it leaves `number` alone. The
    // test against 1 rejects both.
    int number = 0;
    const char* end = text.data() + text.size();
    const bool whole = std::from_chars(text.data() + prefix.size(), end, number).ptr == end;
    return whole && number >= 1 && number <= highest ? std::optional(number) : std::nullopt;
}

std::optional<KeyCode> character_key(char character, Modifiers modifiers) {
    // The <cctype> functions take no negative values, which code page characters above 127 are
    // wherever `char` is signed.
    const auto code = static_cast<unsigned char>(character);
    if (modifiers.alt)
        return std::isalnum(code) != 0 ? std::optional(key::alt(character)) : std::nullopt;
    if (modifiers.ctrl) {
        // Besides the letters, the five characters from [ to _ have control codes; Ctrl+1 gives
        // nothing.
        const bool has_control_code = std::isalpha(code) != 0 || (character >= '[' && character <= '_');
        return has_control_code ? std::optional(key::ctrl(character)) : std::nullopt;
    }
    // `toupper` leaves digits and signs alone, so Shift+a gives A but Shift+1 stays 1.
    return key::typed(modifiers.shift ? static_cast<char>(std::toupper(code)) : character);
}

bool take_prefix(std::string_view& text, std::string_view prefix) {
    // Something must remain after the prefix: "Ctrl++" yields the key +, while a bare "Ctrl+"
    // stays whole and then matches no key.
    const bool found = text.size() > prefix.size() && text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

} // namespace

std::optional<KeyCode> key_code(std::string_view key, Modifiers modifiers) {
    for (const NamedKey& named : named_keys)
        if (named.name == key)
            return choose(named, modifiers);
    // A lone "F" has no number and falls through to the character case at the end.
    if (const auto n = number_after("F", key, 10))
        return choose({key, key::f(*n), key::shift_f(*n), key::ctrl_f(*n), key::alt_f(*n)}, modifiers);
    if (const auto code = number_after("Keypad", key, 255); code && modifiers.alt)
        return key::make(0, *code);
    if (key == "Break" && modifiers.ctrl)
        return key::ctrl_break;
    if (key == "PrtSc" && modifiers.ctrl)
        return key::ctrl_print_screen;
    // The length counts only after conversion, since one character may take several bytes in
    // UTF-8.
    const std::string text = machine::from_utf8(key);
    return text.size() == 1 ? character_key(text[0], modifiers) : std::nullopt;
}

std::optional<KeyCode> key_named(std::string_view name) {
    Modifiers modifiers;
    // Each round removes one modifier, so they may come in any order and may repeat.
    for (;;) {
        if (take_prefix(name, "Shift+"))
            modifiers.shift = true;
        else if (take_prefix(name, "Ctrl+"))
            modifiers.ctrl = true;
        else if (take_prefix(name, "Alt+"))
            modifiers.alt = true;
        else
            return key_code(name, modifiers);
    }
}

std::vector<KeyCode> keys_typing(std::string_view text) {
    std::vector<KeyCode> keys;
    for (const char character : machine::from_utf8(text))
        keys.push_back(key::typed(character));
    return keys;
}

// The words are views into `line`, whose text must outlive them. A blank line gives no words.
std::vector<std::string_view> split_words(std::string_view line) {
    constexpr std::string_view blanks = " \t";
    std::vector<std::string_view> words;
    for (std::size_t start = line.find_first_not_of(blanks); start != std::string_view::npos;) {
        // At the last word `end` may be npos: `substr` then stops at the end of the line, and the
        // next search finds nothing and ends the loop.
        const std::size_t end = line.find_first_of(blanks, start);
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(blanks, end);
    }
    return words;
}

} // namespace nuv::package
