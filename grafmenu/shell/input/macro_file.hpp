#pragma once

#include "codes/keys.hpp"
#include "platform/machine/files.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace nuv::grafmenu {

/// The number of macros, one on each of Alt+F1 .. Alt+F10.
inline constexpr int macro_count = 10;

/// Where a macro is recorded until it is given its key.
inline constexpr std::string_view recording_file_name = "nuvterm.mac";

/// The number of a macro as its file name and its messages have it: "01" .. "10".
std::string macro_digits(int number);

/// The file of the macro with a number.
std::string macro_file_name(int number);

/// The number of the macro on a key, if it is one of Alt+F1 .. Alt+F10.
std::optional<int> macro_number_of(KeyCode key);

/// The one code that stands for all keys which type this key's character.
KeyCode canonical_key(KeyCode key);

/// A key as a macro holds it: its character, or a 0 and its scan code.
std::string macro_bytes(KeyCode key);

/// The settings that a command run may have in front of the keys for each program.
struct CommandRecord {
    /// 0 leaves the style as it is.
    int report_style = 0;
    /// An empty text leaves the header as it is.
    std::string job_header{};
};

/// An open macro or command run: keys, and comments in braces between them.
struct MacroFile {
    machine::File file;
    std::string name;

    /// The next key; nothing at the end of the file.
    std::optional<KeyCode> next_key();

    /// Takes the command record that stands next. Where there is none the record changes nothing; a damaged one
    /// gives nothing.
    std::optional<CommandRecord> next_command();
};

} // namespace nuv::grafmenu
