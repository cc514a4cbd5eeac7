#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nuv::grafmenu {

class Console;

/// Lists the files that a file-name field's text stands for, or those of the data directory when it is empty. The user
/// may view any of them and pick one, whose path is the result.
std::optional<std::string> file_browser(Console& console, std::string_view text);

} // namespace nuv::grafmenu
