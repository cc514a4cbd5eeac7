#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What a typed file name means on the drives.
namespace nuv {

enum class FileProbe { CanCreate, Exists, CannotCreate };

/// Finds out whether a file could be made under a name, and leaves no file behind.
FileProbe file_probe_create(std::string_view path);

/// The path from its drive's root, in capitals and without "..". Empty when the drive does not exist or the result is
/// not shorter than `limit`.
std::optional<std::string> path_make_absolute(std::string_view path, std::size_t limit);

} // namespace nuv
