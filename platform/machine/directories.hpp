#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Drives, directories and what they list. Names follow the rules of "files.hpp".
namespace nuv::machine {

/// The drive of a name without one. A name always starts from its drive's root: no program changes either.
constexpr char current_drive = 'C';

/// A file in a list.
struct DirectoryEntry {
    std::string name;   ///< In capitals, 8.3.
    std::uint16_t date; ///< Years since 1980 in bits 9..15, month in 5..8, day in 0..4.
    std::uint16_t time; ///< Hours in bits 11..15, minutes in 5..10, seconds / 2 in 0..4.
    std::uint64_t size;
};

/// The files that match a pattern with `*` and `?` in its last component, sorted by name. Only 8.3 names are listed.
std::vector<DirectoryEntry> find_files(std::string_view pattern);

/// Whether the name is that of an ordinary file, or of a directory.
bool file_exists(std::string_view name);
bool directory_exists(std::string_view name);

/// Whether a name has 1..8 characters that DOS allows and, perhaps, a dot and up to 3 more.
bool fits_8_3(std::string_view name);

} // namespace nuv::machine
