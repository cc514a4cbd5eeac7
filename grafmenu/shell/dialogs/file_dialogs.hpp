#pragma once

#include "grafmenu/shell/console.hpp"

namespace nuv::grafmenu {

/// The most characters of a file name with its path.
inline constexpr int file_name_capacity = 40;

/// A typed name as it is used: ".NUV" added when it has no extension, a longer extension cut to three characters.
/// Nothing when it is not a valid name.
std::optional<std::string> file_name_normalise(std::string_view name);

/// The same, with a message when the name is not valid.
std::optional<std::string> file_name_check(Console& console, std::string_view name);

/// Asks in a window at a row for the header text of a file, or for the job header when the name is empty.
std::optional<std::string> file_header_entry(Console& console, int row, std::string_view header, std::string_view name);

/// The name and header text under which something is to be saved.
struct SaveAs {
    std::string name, header;
};

/// Asks for a name, offering the data file's with `extension`, then for a header, offering the job header, and then
/// whether an existing file may be overwritten. Nothing when the user gives up.
std::optional<SaveAs> save_file_dialog(Console& console, std::string_view title, char extension);

} // namespace nuv::grafmenu
