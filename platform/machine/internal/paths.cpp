/*
 * Turns DOS names into Linux paths and `errno` values into DOS errors. `resolve_path` cleans the
 * name, picks the drive's folder, splits the rest into components and walks down them one at a
 * time, matching each against the folder reached so far. The walk looks at the disk but makes
 * nothing, so the result may name an entry that does not exist. The drive folders come from the
 * current `Attachment`, which must exist first.
 */
#include "platform/machine/internal/paths.hpp"

#include "platform/machine/code_page.hpp"
#include "platform/machine/directories.hpp"
#include "platform/machine/internal/attachment.hpp"

#include <algorithm>
#include <filesystem>

namespace nuv::machine {
namespace {

namespace fs = std::filesystem;

/// A path's components, after "." and ".." have been obeyed.
std::vector<std::string> components_of(std::string_view path) {
    std::vector<std::string> components;
    while (!path.empty()) {
        const std::size_t end = std::min(path.find_first_of("\\/"), path.size());
        std::string_view component = path.substr(0, end);
        path.remove_prefix(std::min(end + 1, path.size()));
        // At the root there is nothing to pop, so `..\X` is just `X`. In `A\..\B` the `..` drops A
        // and is then itself trimmed to nothing, which leaves B.
        if (component == ".." && !components.empty())
            components.pop_back();
        // "NAME." is "NAME", which also leaves nothing of "." and "..".
        component = component.substr(0, component.find_last_not_of(". ") + 1);
        if (!component.empty())
            components.emplace_back(component);
    }
    return components;
}

bool is_valid_component(std::string_view component) {
    return std::ranges::none_of(component, [](char c) {
        // Unsigned, so that codes from 80h up do not count as negative and get refused as control
        // codes.
        return static_cast<unsigned char>(c) < ' ' || std::string_view("*?:\"<>|").find(c) != std::string_view::npos;
    });
}

const Drive* find_drive(char letter) {
    if (letter == 'C')
        return &hardware().drive_c;
    return letter == 'N' ? &hardware().drive_n : nullptr;
}

/// The entry of a folder that has the name in any case, else the name in lower case.
std::string entry_in(const std::string& folder, std::string_view component) {
    const std::string wanted = ascii_lower(to_utf8(component));
    std::error_code error;
    // The lower-case name is tried first, which saves a scan and decides between entries that
    // differ only in case. An unreadable folder ends the scan at once rather than throwing.
    if (!fs::exists(folder + '/' + wanted, error))
        for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
            if (ascii_lower(entry->path().filename().native()) == wanted)
                return entry->path();
    return folder + '/' + wanted;
}

} // namespace

Result<HostPath> resolve_path(std::string_view name) {
    name = clean_name(name);
    char letter = current_drive;
    if (name.size() >= 2 && name[1] == ':') {
        letter = ascii_upper(name)[0];
        name.remove_prefix(2);
    }
    const Drive* drive = find_drive(letter);
    if (drive == nullptr)
        return DosError::InvalidDrive;

    HostPath result{.drive = letter, .path = drive->data()};
    for (const std::string& component : components_of(name)) {
        std::error_code error;
        // Tested before each step down, not after, so a missing last component passes. If A is
        // missing, `C:\A` resolves, while `C:\A\B` fails here in the second round with
        // `PathNotFound`.
        if (!fs::is_directory(result.path, error))
            return DosError::PathNotFound;
        if (!is_valid_component(component))
            return DosError::FileNotFound;
        result.path = entry_in(result.path, component);
    }
    return result;
}

std::string_view clean_name(std::string_view name) {
    name = name.substr(0, name.find('\0'));
    name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
    // For a name of blanks alone nothing is found, and npos + 1 is 0, so the result is empty. It
    // is a view into the caller's text.
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

std::string_view last_component(std::string_view name) {
    // Without a divider npos + 1 is 0, which keeps the whole name; `C:X` gives `X`.
    return name.substr(name.find_last_of("\\/:") + 1);
}

std::string ascii_upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

std::string ascii_lower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

DosError dos_error(int linux_error, DosError otherwise) {
    switch (linux_error) {
    case ENOENT: return DosError::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return DosError::PathNotFound;
    case EMFILE:
    case ENFILE: return DosError::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EBADF:
    case EISDIR: return DosError::AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DosError::DiskFull;
    case EEXIST: return DosError::FileExists;
    // The caller knows whether it was reading or writing, so it supplies the error for the rest.
    default: return otherwise;
    }
}

} // namespace nuv::machine
