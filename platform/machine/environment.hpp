#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nuv::machine {

/// One of the machine's own variables: PATH, NUV, CGIPATH, FONTS or COMSPEC. Those of Linux do not show.
std::optional<std::string> environment(std::string_view name);
/// Sets a variable for this program, or removes it.
void set_environment(std::string_view name, std::optional<std::string> value);

/// The name itself when there is such a file, else the first such file in a directory of PATH.
std::optional<std::string> find_on_path(std::string_view name);

} // namespace nuv::machine
