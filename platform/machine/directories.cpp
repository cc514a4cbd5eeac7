/*
 * Lists and tests files under DOS names. `find_files` resolves the folder part of a pattern,
 * brings each Linux name into code page capitals, keeps those that pass `fits_8_3` and `matches`,
 * and lets `describe` add date, time and size. A directory or file that cannot be read shortens
 * the list and is not reported.
 */
#include "platform/machine/directories.hpp"

#include "platform/machine/code_page.hpp"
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
    // The first dot counts: "A.B.C" has the extension "B.C", whose own dot makes `fits_8_3` refuse
    // the name.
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
    // No `*` was met, so a longer part has characters left over: "AB" does not match "ABC".
    return part.size() <= pattern.size();
}

bool matches(std::string_view pattern, std::string_view name) {
    const NameParts wanted = split_at_dot(pattern);
    const NameParts found = split_at_dot(name);
    return part_matches(wanted.stem, found.stem) && part_matches(wanted.extension, found.extension);
}

/// Nothing for what is not an ordinary file.
std::optional<DirectoryEntry> describe(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::tm changed{};
    localtime_r(&status.st_mtime, &changed);
    // The year has seven bits, so it is forced into 1980 to 2107. 15 March 2024 packs as 44 << 9 |
    // 3 << 5 | 15, which is 22639.
    const int years = std::clamp(changed.tm_year + 1900 - 1980, 0, 127);
    return DirectoryEntry{
        .date = static_cast<std::uint16_t>(years << 9 | (changed.tm_mon + 1) << 5 | changed.tm_mday),
        .time = static_cast<std::uint16_t>(changed.tm_hour << 11 | changed.tm_min << 5 | changed.tm_sec / 2),
        .size = static_cast<std::uint64_t>(status.st_size),
    };
}

} // namespace

std::vector<DirectoryEntry> find_files(std::string_view pattern) {
    pattern = clean_name(pattern);
    // Capitals must not change the length, because the next line uses it to cut the last component
    // off the pattern.
    const std::string wanted = ascii_upper(last_component(pattern));
    const auto folder = resolve_path(pattern.substr(0, pattern.size() - wanted.size()));
    if (!folder)
        return {};

    std::vector<DirectoryEntry> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder->path, error), end; it != end; it.increment(error)) {
        // A character that the code page lacks turns into '?', which `fits_8_3` refuses, so such a
        // file is not listed.
        const std::string name = ascii_upper(from_utf8(it->path().filename().native()));
        if (!fits_8_3(name) || !matches(wanted, name))
            continue;
        auto entry = describe(it->path());
        if (!entry)
            continue;
        entry->name = name;
        entries.push_back(std::move(*entry));
    }
    std::ranges::sort(entries, {}, &DirectoryEntry::name);
    // Linux may hold "a.txt" and "A.TXT" side by side. Both read "A.TXT" here, and sorting has
    // made them neighbours, so one entry is kept.
    const auto same_name = [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name == b.name; };
    entries.erase(std::unique(entries.begin(), entries.end(), same_name), entries.end());
    return entries;
}

bool file_exists(std::string_view name) {
    const auto place = resolve_path(name);
    std::error_code error;
    return place && std::filesystem::is_regular_file(place->path, error);
}

bool directory_exists(std::string_view name) {
    const auto place = resolve_path(name);
    std::error_code error;
    return place && std::filesystem::is_directory(place->path, error);
}

bool fits_8_3(std::string_view name) {
    const auto allowed = [](char c) {
        // Compared as unsigned, since codes from 80h up would be negative in a signed `char` and
        // fail the test.
        return static_cast<unsigned char>(c) > ' ' &&
               std::string_view(".\"*+,/:;<=>?[\\]|").find(c) == std::string_view::npos;
    };
    const auto [stem, extension] = split_at_dot(name);
    return !stem.empty() && stem.size() <= stem_length && extension.size() <= extension_length &&
           std::ranges::all_of(stem, allowed) && std::ranges::all_of(extension, allowed);
}

} // namespace nuv::machine
