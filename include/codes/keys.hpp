#pragma once

#include <cstdint>
#include <string_view>

namespace nuv {

/// A key press: the scan code in the high byte, the character (code page 437) in the low byte.
using KeyCode = std::uint16_t;

namespace key {

constexpr KeyCode make(int scan, int character) {
    return static_cast<KeyCode>(scan << 8 | (character & 0xFF));
}
constexpr std::uint8_t scan_of(KeyCode key) {
    return static_cast<std::uint8_t>(key >> 8);
}
/// 0 for function and cursor keys and for letters with Alt.
constexpr std::uint8_t character_of(KeyCode key) {
    return static_cast<std::uint8_t>(key);
}

/// The key that types a character. One that the US keyboard lacks has scan code 0, as if entered with Alt and digits.
constexpr KeyCode typed(char character) {
    struct Row {
        int first_scan;
        std::string_view plain, shifted;
    };
    constexpr Row rows[] = {
        {0x02, "1234567890-=", "!@#$%^&*()_+"},
        {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
        {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
        {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
        {0x39, " ", " "},
    };
    for (const Row& row : rows)
        for (std::size_t i = 0; i < row.plain.size(); ++i)
            if (row.plain[i] == character || row.shifted[i] == character)
                return make(row.first_scan + static_cast<int>(i), character);
    return make(0, character);
}

/// Ctrl with a letter.
constexpr KeyCode ctrl(char letter) {
    return make(scan_of(typed(letter)), letter & 0x1F);
}
/// Alt with a letter or with a digit of the top row.
constexpr KeyCode alt(char character) {
    const int scan = scan_of(typed(character));
    return make(character >= '0' && character <= '9' ? scan + 0x76 : scan, 0);
}

/// The function keys F1..F10, plain and with Shift, Ctrl or Alt.
constexpr KeyCode f(int number) {
    return make(0x3A + number, 0);
}
constexpr KeyCode shift_f(int number) {
    return make(0x53 + number, 0);
}
constexpr KeyCode ctrl_f(int number) {
    return make(0x5D + number, 0);
}
constexpr KeyCode alt_f(int number) {
    return make(0x67 + number, 0);
}

constexpr KeyCode esc = 0x011B;
constexpr KeyCode enter = 0x1C0D;
constexpr KeyCode space = 0x3920;
constexpr KeyCode tab = 0x0F09;
constexpr KeyCode backspace = 0x0E08;

constexpr KeyCode home = 0x4700;
constexpr KeyCode up = 0x4800;
constexpr KeyCode page_up = 0x4900;
constexpr KeyCode left = 0x4B00;
constexpr KeyCode right = 0x4D00;
constexpr KeyCode end = 0x4F00;
constexpr KeyCode down = 0x5000;
constexpr KeyCode page_down = 0x5100;
constexpr KeyCode insert = 0x5200;
constexpr KeyCode del = 0x5300;

constexpr KeyCode keypad_star = 0x372A;
constexpr KeyCode keypad_minus = 0x4A2D;
constexpr KeyCode keypad_plus = 0x4E2B;

/// Shift with a cursor key gives that key's scan code with the keypad's digit as its character: Shift+Up is 4838h.
constexpr KeyCode shift_tab = 0x0F00;

constexpr KeyCode ctrl_break = 0x0000;
constexpr KeyCode ctrl_c = ctrl('c');
constexpr KeyCode ctrl_enter = 0x1C0A;
constexpr KeyCode ctrl_backspace = 0x0E7F;
constexpr KeyCode ctrl_print_screen = 0x7200;
constexpr KeyCode ctrl_left = 0x7300;
constexpr KeyCode ctrl_right = 0x7400;
constexpr KeyCode ctrl_end = 0x7500;
constexpr KeyCode ctrl_page_down = 0x7600;
constexpr KeyCode ctrl_home = 0x7700;
constexpr KeyCode ctrl_page_up = 0x8400;
constexpr KeyCode ctrl_up = 0x8D00;
constexpr KeyCode ctrl_down = 0x9100;
constexpr KeyCode ctrl_insert = 0x9200;
constexpr KeyCode ctrl_del = 0x9300;

/// Clicks, as the key source of the forms reports them.
constexpr KeyCode mouse_left = 0xFF00;
constexpr KeyCode mouse_right = 0xFF01;
constexpr KeyCode mouse_both = 0xFF02;
constexpr KeyCode mouse_left_double = 0xFF03;
constexpr KeyCode mouse_right_double = 0xFF04;

} // namespace key
} // namespace nuv
