#pragma once

#include "records/option_values.hpp"

#include <span>
#include <string>
#include <vector>

/// The texts of the option list.
namespace nuv::grafmenu {

/// The items, each with a hot letter of its own: one whose letter is taken gets the first free letter of its text.
std::vector<std::string> with_unique_hot_letters(std::vector<std::string> items);

/// How an option's value is shown.
std::string option_value_text(OptionValues& values, Option option);

/// The columns that an option's line needs, the window's frame included.
int option_line_width(Option option);

} // namespace nuv::grafmenu
