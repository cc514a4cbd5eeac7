#pragma once

#include <string>
#include <string_view>

/// Paths as texts. Both "\" and "/" divide; nothing here looks at a drive.
namespace nuv {

/// The three pieces of a path, which give the path again when joined.
struct PathParts {
    std::string_view directory; ///< With the drive and the closing separator.
    std::string_view stem;
    std::string_view extension; ///< From the last component's last dot, the dot included; may be empty.
};

/// Splits a path. A dot in a directory's name starts no extension.
PathParts path_split(std::string_view path);

/// The last component of a path.
std::string_view path_file_name(std::string_view path);

/// The path with "." and the extension added, unless its last component has a dot already.
std::string path_default_ext(std::string_view path, std::string_view extension);

/// The directory with a closing "\", unless it is empty or has a closing separator already.
std::string path_add_backslash(std::string_view directory);

/// The path without each directory name that is followed by "\..", and without that "\..".
std::string path_fold_dotdot(std::string_view path);

} // namespace nuv
