#pragma once

#include <span>
#include <string>
#include <string_view>

namespace nuv {

/// The text that printf would write.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

/// The text from its first character that is not a blank.
std::string_view str_skip_blanks(std::string_view text);

/// The text without its trailing blanks.
std::string_view str_trim_right(std::string_view text);

/// The text without blanks at either end.
std::string_view str_trim(std::string_view text);

/// Whether the text is empty or holds only blanks.
bool str_is_blank(std::string_view text);

/// The text, cut or filled with blanks on the right to exactly `width` characters.
std::string str_pad_blank(std::string_view text, int width);

/// The text, cut or filled with blanks on the left to exactly `width` characters.
std::string str_right_justify(std::string_view text, int width);

/// The text behind as many blanks as centre it in `width`; a longer text is cut. No blanks follow it.
std::string str_centre(std::string_view text, int width);

/// A number 0..99 as its tens digit and its units digit.
std::string two_digits(int number);

/// Whether the character is one of 0..9.
constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

/// The capital of a..z; any other character as it is.
constexpr char to_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// The small letter of A..Z; any other character as it is.
constexpr char to_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// The text with a..z in capitals.
std::string str_upper(std::string_view text);

/// The text with A..Z in small letters.
std::string str_lower(std::string_view text);

/// Whether two texts differ at most in the case of their letters.
bool str_equal_ignoring_case(std::string_view a, std::string_view b);

/// The text in a fixed-width buffer: up to its first NUL, or all of it.
std::string_view str_in(std::span<const char> buffer);

} // namespace nuv
