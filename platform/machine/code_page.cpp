/*
 * Translates between one-byte screen codes and Unicode through a table of 256 characters whose
 * index is the code. `to_utf8` looks up each byte and encodes the result; `from_utf8` takes
 * characters off the front one by one and searches the table for their codes. Malformed UTF-8 is
 * read as the replacement character, which the table lacks, and so ends up as '?'.
 */
#include "platform/machine/code_page.hpp"

namespace nuv::machine {
namespace {

constexpr std::u32string_view characters = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
                                           U" !\"#$%&'()*+,-./0123456789:;<=>?"
                                           U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
                                           U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
                                           U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                           U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                           U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                           U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(characters.size() == 256);

/// Unicode characters that share a code with another one.
constexpr std::u32string_view look_alikes = U"βμ\u2126";
// Paired with `look_alikes` by position, so both must keep the same length and order: the first,
// β, gives E1h, the code of ß.
constexpr std::string_view look_alike_codes = "\xE1\xE6\xEA";

constexpr char32_t first_non_ascii = 0x80;
constexpr char32_t replacement = 0xFFFD;

void append_utf8(std::string& text, char32_t character) {
    const auto add = [&](char32_t byte) { text += static_cast<char>(byte); };
    if (character < first_non_ascii) {
        add(character);
        return;
    }
    // Three bytes are enough, as no character in the table lies above FFFFh. For example é, E9h,
    // becomes C3 A9.
    if (character < 0x800) {
        add(0xC0 | character >> 6);
    } else {
        add(0xE0 | character >> 12);
        add(0x80 | (character >> 6 & 0x3F));
    }
    add(0x80 | (character & 0x3F));
}

/// Takes one character off the front of a text that is not empty.
char32_t take_utf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < first_non_ascii)
        return lead;
    // These are stray continuation bytes, or leads that could only spell ASCII in two bytes.
    if (lead < 0xC2)
        return replacement;
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t character = lead & (0x3FU >> following);
    for (int i = 0; i < following; ++i) {
        // The offending byte stays in the text and starts the next character, so a cut-off
        // sequence does not swallow the letter behind it.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Keeps an overlong spelling from turning into ASCII: E0 81 81 would otherwise give 'A'.
    return character < first_non_ascii ? replacement : character;
}

} // namespace

char32_t to_unicode(char character) {
    return characters[static_cast<unsigned char>(character)];
}

std::optional<char> from_unicode(char32_t character) {
    // The search skips entry 0, which is a blank as well: a space must give 20h.
    if (const std::size_t code = characters.find(character, 1); code != std::u32string_view::npos)
        return static_cast<char>(code);
    if (const std::size_t index = look_alikes.find(character); index != std::u32string_view::npos)
        return look_alike_codes[index];
    return std::nullopt;
}

std::string to_utf8(std::string_view text) {
    std::string result;
    for (const char character : text)
        append_utf8(result, to_unicode(character));
    return result;
}

std::string from_utf8(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const char32_t character = take_utf8(text);
        result += character < first_non_ascii ? static_cast<char>(character) : from_unicode(character).value_or('?');
    }
    return result;
}

} // namespace nuv::machine
