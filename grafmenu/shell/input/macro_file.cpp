/*
 * Reads and writes the byte format of macro files and names the files. A key is one character
 * byte, or a 0 followed by a scan code; a comment runs from one brace to the other. next_command
 * must be called where a command record may stand, before next_key, which would take the record's
 * bytes for keys.
 */
#include "grafmenu/shell/input/macro_file.hpp"

#include "common/text/strings.hpp"

namespace nuv::grafmenu {
namespace {

constexpr std::uint8_t command_mark = 0xFF;
/// The bytes of a command record behind its length byte: the style, the length of the header, the header.
constexpr std::size_t shortest_command = 2, longest_command = 42;

std::optional<std::uint8_t> next_byte(machine::File& file) {
    std::uint8_t byte = 0;
    if (file.read(machine::writable_bytes_of(byte)).value_or(0) != 1)
        return std::nullopt;
    return byte;
}

// The end of the file counts as a closing brace, so an unclosed comment cannot loop forever.
void skip_comment(machine::File& file) {
    while (next_byte(file).value_or('}') != '}') {
    }
}

} // namespace

std::string macro_digits(int number) {
    return formatted("%02d", number);
}

std::string macro_file_name(int number) {
    return "nuvAlt" + macro_digits(number) + ".mac";
}

std::optional<int> macro_number_of(KeyCode key) {
    for (int number = 1; number <= macro_count; ++number)
        if (key == key::alt_f(number))
            return number;
    return std::nullopt;
}

KeyCode canonical_key(KeyCode key) {
    const std::uint8_t character = key::character_of(key);
    if (character == 0)
        return key;
    // These go before the Ctrl letters because they share character codes with them: Enter has 13,
    // as Ctrl+M does.
    for (const KeyCode named : {key::enter, key::esc, key::tab, key::backspace, key::ctrl_enter, key::ctrl_backspace})
        if (character == key::character_of(named))
            return named;
    // Character 3 becomes 'a' + 3 - 1, which is Ctrl+C.
    if (character <= key::character_of(key::ctrl('z')))
        return key::ctrl(static_cast<char>('a' + character - 1));
    return key::typed(static_cast<char>(character));
}

std::string macro_bytes(KeyCode key) {
    if (const auto character = static_cast<char>(key::character_of(key)))
        return {character};
    // The braces build a string of two characters; a plain C string would end at the 0.
    return {'\0', static_cast<char>(key::scan_of(key))};
}

std::optional<KeyCode> MacroFile::next_key() {
    auto byte = next_byte(file);
    while (byte == '{') {
        skip_comment(file);
        byte = next_byte(file);
    }
    if (!byte)
        return std::nullopt;
    if (*byte != 0)
        return canonical_key(key::make(0, *byte));
    // The byte behind a 0 is taken as it is, so a scan code equal to '{' opens no comment. A file
    // that ends after the 0 gives no key.
    if (const auto scan = next_byte(file))
        return key::make(*scan, 0);
    return std::nullopt;
}

std::optional<CommandRecord> MacroFile::next_command() {
    const std::uint64_t start = file.position();
    const auto mark = next_byte(file);
    const auto length = next_byte(file);
    if (mark != command_mark || !length) {
        // The bytes read are put back, because they are ordinary keys.
        file.seek(start);
        return CommandRecord{};
    }
    if (*length < shortest_command || *length > longest_command)
        return std::nullopt;

    std::string body(*length, '\0');
    if (file.read(std::as_writable_bytes(std::span(body))).value_or(0) != body.size())
        return std::nullopt;
    const std::size_t header_length = static_cast<std::uint8_t>(body[1]);
    // The header must fit behind its two leading bytes: a record of length 5 holds at most 3
    // characters of header.
    if (header_length > body.size() - shortest_command)
        return std::nullopt;
    return CommandRecord{.report_style = static_cast<std::uint8_t>(body[0]),
                         .job_header = body.substr(shortest_command, header_length)};
}

} // namespace nuv::grafmenu
