#include "platform/machine/directories.hpp"

#include "platform/machine/code_page.hpp"
#include "platform/machine/internal/attachment.hpp"
#include "platform/machine/internal/paths.hpp"

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace nuv::machine {
namespace {

constexpr std::size_t stem_length = 8;
constexpr std::size_t extension_length = 3;

struct NameParts {
    std::string_view stem, extension;
};

NameParts split_at_dot(std::string_view name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos)
        return {name, ""};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

/// As in DOS, `*` takes the rest of its part, and `?` a character or the part's end.
bool part_matches(std::string_view pattern, std::string_view part) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '*')
            return true;
        if (pattern[i] != '?' && (i >= part.size() || pattern[i] != part[i]))
            return false;
    }
    return part.size() <= pattern.size();
}

bool matches(std::string_view pattern, std::string_view name) {
    const NameParts wanted = split_at_dot(pattern);
    const NameParts found = split_at_dot(name);
    return part_matches(wanted.stem, found.stem) && part_matches(wanted.extension, found.extension);
}

/// Nothing for what is neither a file nor a directory.
std::optional<DirectoryEntry> describe(const std::string& path, char drive) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)))
        return std::nullopt;
    std::uint8_t attributes = S_ISDIR(status.st_mode) ? attribute::directory : attribute::archive;
    if (drive == 'N' || (status.st_mode & S_IWUSR) == 0)
        attributes |= attribute::read_only;

    std::tm changed{};
    localtime_r(&status.st_mtime, &changed);
    const int years = std::clamp(changed.tm_year + 1900 - 1980, 0, 127);
    return DirectoryEntry{
        .attributes = attributes,
        .date = static_cast<std::uint16_t>(years << 9 | (changed.tm_mon + 1) << 5 | changed.tm_mday),
        .time = static_cast<std::uint16_t>(changed.tm_hour << 11 | changed.tm_min << 5 | changed.tm_sec / 2),
        .size = static_cast<std::uint64_t>(status.st_size),
    };
}

} // namespace

std::vector<DirectoryEntry> find_files(std::string_view pattern, Listing listing) {
    pattern = clean_name(pattern);
    const std::string wanted = ascii_upper(last_component(pattern));
    const auto folder = resolve_path(pattern.substr(0, pattern.size() - wanted.size()));
    if (!folder)
        return {};

    std::vector<DirectoryEntry> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder->path, error), end; it != end; it.increment(error)) {
        const std::string name = ascii_upper(from_utf8(it->path().filename().native()));
        if (!fits_8_3(name) || !matches(wanted, name))
            continue;
        auto entry = describe(it->path(), folder->drive);
        if (!entry || ((entry->attributes & attribute::directory) != 0 && listing == Listing::Files))
            continue;
        entry->name = name;
        entries.push_back(std::move(*entry));
    }
    std::ranges::sort(entries, {}, &DirectoryEntry::name);
    const auto twins = std::ranges::unique(entries, {}, &DirectoryEntry::name);
    entries.erase(twins.begin(), twins.end());
    return entries;
}

Result<std::uint8_t> file_attributes(std::string_view name) {
    const auto place = resolve_path(name);
    if (!place)
        return place.error();
    const auto entry = describe(place->path, place->drive);
    if (!entry)
        return DosError::FileNotFound;
    return entry->attributes;
}

bool file_exists(std::string_view name) {
    return (file_attributes(name).value_or(0) & attribute::archive) != 0;
}

bool directory_exists(std::string_view name) {
    return (file_attributes(name).value_or(0) & attribute::directory) != 0;
}

bool fits_8_3(std::string_view name) {
    const auto allowed = [](char c) {
        return static_cast<unsigned char>(c) > ' ' &&
               std::string_view(".\"*+,/:;<=>?[\\]|").find(c) == std::string_view::npos;
    };
    const auto [stem, extension] = split_at_dot(name);
    return !stem.empty() && stem.size() <= stem_length && extension.size() <= extension_length &&
           std::ranges::all_of(stem, allowed) && std::ranges::all_of(extension, allowed);
}

char current_drive() {
    return hardware().current_drive;
}

DosError set_current_drive(char drive) {
    if (find_drive(drive) == nullptr)
        return DosError::InvalidDrive;
    hardware().current_drive = ascii_upper({&drive, 1})[0];
    return DosError::None;
}

Result<std::string> current_directory(char drive) {
    const Drive* found = find_drive(drive);
    if (found == nullptr)
        return DosError::InvalidDrive;
    return std::string(found->directory[0] == '\0' ? "\\" : found->directory.data());
}

DosError set_current_directory(std::string_view name) {
    const auto place = resolve_path(name);
    if (!place)
        return place.error();
    auto& directory = find_drive(place->drive)->directory;
    if (!directory_exists(name) || place->dos_path.size() >= directory.size())
        return DosError::PathNotFound;
    *std::ranges::copy(place->dos_path, directory.begin()).out = '\0';
    return DosError::None;
}

Result<std::uint64_t> free_space(char drive) {
    const Drive* found = find_drive(drive);
    if (found == nullptr)
        return DosError::InvalidDrive;
    std::error_code error;
    const auto space = std::filesystem::space(found->root.data(), error);
    if (error)
        return DosError::InvalidDrive;
    return std::uint64_t{found == &hardware().drive_n ? 0 : space.available};
}

} // namespace nuv::machine
