#include "common/text/file_names.hpp"

#include "common/text/paths.hpp"
#include "common/text/strings.hpp"
#include "platform/machine/directories.hpp"
#include "platform/machine/files.hpp"

#include <algorithm>

namespace nuv {

FileProbe file_probe_create(std::string_view path) {
    if (str_is_blank(path_split(path).stem))
        return FileProbe::CannotCreate;
    if (machine::is_port_name(path))
        return FileProbe::CanCreate; // Opening the port would send an empty job.
    if (machine::file_exists(path))
        return FileProbe::Exists;
    auto file = machine::File::create_new(path);
    if (!file)
        return FileProbe::CannotCreate;
    const bool closed = !failed(file->close());
    const bool removed = !failed(machine::remove_file(path));
    return closed && removed ? FileProbe::CanCreate : FileProbe::CannotCreate;
}

std::optional<std::string> path_make_absolute(std::string_view path, std::size_t limit) {
    std::string rest = str_upper(path);
    std::ranges::replace(rest, '/', '\\');
    char drive = machine::current_drive;
    if (rest.size() >= 2 && rest[1] == ':') {
        drive = rest[0];
        rest.erase(0, 2);
    }
    if (!machine::directory_exists(std::string{drive, ':'}))
        return std::nullopt;
    if (!rest.starts_with('\\'))
        rest = "\\" + (rest.starts_with(".\\") ? rest.substr(2) : rest);
    const std::string whole = std::string{drive, ':'} + path_fold_dotdot(rest);
    return whole.size() < limit ? std::optional(whole) : std::nullopt;
}

} // namespace nuv
