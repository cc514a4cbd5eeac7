#include "grafmenu/shell/tools/directory_check.hpp"

#include "platform/machine/directories.hpp"

#include <algorithm>

namespace nuv::grafmenu {

std::optional<std::string> dir_check(std::string_view text) {
    constexpr std::size_t longest = 40;
    constexpr std::string_view ends(" \0", 2);
    std::string path(text.substr(0, std::min(longest, text.find_first_of(ends))));

    const bool bare_drive = path.size() >= 2 && (path.substr(1) == ":" || path.substr(1) == ":\\");
    if (bare_drive)
        return machine::directory_exists(path.substr(0, 2) + '\\') ? std::optional(path) : std::nullopt;

    if (path.ends_with('\\'))
        path.pop_back();
    if (path.empty() || !machine::directory_exists(path))
        return std::nullopt;
    return path + '\\';
}

} // namespace nuv::grafmenu
