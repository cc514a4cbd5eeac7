#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nuv::grafmenu {

/// Up to 24 lines of up to 80 characters.
using HelpPage = std::vector<std::string>;

/// The text of a help file in the current directory or along PATH; empty when there is none.
std::string read_help_file(std::string_view name);

/// The pages of a program's help. A page ends after 24 lines or before a line that begins with HELP; text that the end
/// of the file cuts off is no page.
std::vector<HelpPage> program_help_pages(std::string_view text);

/// The six pages of the general help, which start at fixed places.
std::vector<HelpPage> general_help_pages(std::string_view text);

/// The nine lines that explain the formula language; none when their file is missing.
HelpPage formula_help();

} // namespace nuv::grafmenu
