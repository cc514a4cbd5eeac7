#pragma once

#include "platform/machine/result.hpp"

#include <string>
#include <string_view>
#include <vector>

/// Drives, directories and what they list. Names follow the rules of "files.hpp".
namespace nuv::machine {

/// The bits of a file's attribute byte. Every ordinary file has `archive`.
namespace attribute {
constexpr std::uint8_t read_only = 0x01;
constexpr std::uint8_t directory = 0x10;
constexpr std::uint8_t archive = 0x20;
} // namespace attribute

struct DirectoryEntry {
    std::string name; ///< In capitals, 8.3.
    std::uint8_t attributes;
    std::uint16_t date; ///< Years since 1980 in bits 9..15, month in 5..8, day in 0..4.
    std::uint16_t time; ///< Hours in bits 11..15, minutes in 5..10, seconds / 2 in 0..4.
    std::uint64_t size;
};

enum class Listing { Files, FilesAndDirectories };

/// What matches a pattern with `*` and `?` in its last component, sorted by name. Only names that fit 8.3 are listed.
std::vector<DirectoryEntry> find_files(std::string_view pattern, Listing listing = Listing::Files);

Result<std::uint8_t> file_attributes(std::string_view name);
bool file_exists(std::string_view name);
bool directory_exists(std::string_view name);

/// Whether a name has 1..8 characters that DOS allows and, perhaps, a dot and up to 3 more.
bool fits_8_3(std::string_view name);

/// 'C' or 'N'.
char current_drive();
DosError set_current_drive(char drive);
/// A drive's current directory in capitals, from its root: "\" or "\DATA".
Result<std::string> current_directory(char drive);
/// Changes the current directory of the drive that the name is on.
DosError set_current_directory(std::string_view name);

Result<std::uint64_t> free_space(char drive);

} // namespace nuv::machine
