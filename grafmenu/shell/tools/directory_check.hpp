#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nuv::grafmenu {

/// The text up to its first blank as a prefix for file names, if it names a drive or an existing directory.
std::optional<std::string> dir_check(std::string_view text);

} // namespace nuv::grafmenu
