#pragma once

#include "grafmenu/shell/data/data_set.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace nuv::grafmenu {

class Console;

/// What messages and reports call a condition file.
inline constexpr std::string_view condition_tag = "\"SELECT\"";

/// The condition file's name while none is loaded.
inline constexpr std::string_view no_condition_name = "noname";

/// Asks for a name and a header and saves the condition, until that succeeds or the user gives up.
void condfile_save(Console& console, DataSet& data);

/// Loads a condition that suits the loaded data file, asking for the file's name unless one is given.
/// After a failure the old condition is as it was. When the user gives up or the condition cannot be read, the
/// condition file's name becomes blank.
bool condfile_load(Console& console, DataSet& data, std::optional<std::string> name = std::nullopt);

} // namespace nuv::grafmenu
