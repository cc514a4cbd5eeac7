#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Code page 437, the programs' character set, against the Unicode of the world outside.
namespace nuv::machine {

/// Codes that the programs draw bars and rules with.
namespace glyph {
inline constexpr char light_shade = '\xB0';
inline constexpr char full_block = '\xDB';
inline constexpr char left_half_block = '\xDD';
inline constexpr char horizontal_line = '\xC4';
} // namespace glyph

/// What a code shows on the screen: codes below 20h are pictures, and 0 is a blank.
char32_t to_unicode(char character);
/// The code that shows a Unicode character, if there is one.
std::optional<char> from_unicode(char32_t character);

/// Screen text as UTF-8.
std::string to_utf8(std::string_view text);
/// ASCII, control characters too, passes unchanged; a character that the code page lacks becomes '?'.
std::string from_utf8(std::string_view text);

} // namespace nuv::machine
