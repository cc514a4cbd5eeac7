/*
 * Keeps DOS-style variables in a map of the current attachment, and looks for files along the PATH
 * held there.
 */
#include "platform/machine/environment.hpp"

#include "platform/machine/directories.hpp"
#include "platform/machine/internal/attachment.hpp"

namespace nuv::machine {

std::map<std::string, std::string, std::less<>> standard_variables() {
    return {
        {"PATH", "N:\\"}, {"NUV", "N:"}, {"CGIPATH", "N:\\"}, {"FONTS", "N:\\FONT"}, {"COMSPEC", "/bin/sh"},
    };
}

std::optional<std::string> environment(std::string_view name) {
    const auto& variables = Attachment::current().variables;
    const auto found = variables.find(name);
    return found == variables.end() ? std::nullopt : std::optional(found->second);
}

void set_environment(std::string_view name, std::optional<std::string> value) {
    auto& variables = Attachment::current().variables;
    if (value)
        variables[std::string(name)] = std::move(*value);
    else
        variables.erase(std::string(name));
}

std::optional<std::string> find_on_path(std::string_view name) {
    if (file_exists(name))
        return std::string(name);
    const std::string path = environment("PATH").value_or("");
    for (std::size_t start = 0; start < path.size();) {
        // With "N:\;C:\BIN" the first pass takes "N:\"; the second finds no further ';' and takes
        // the rest.
        const std::size_t end = std::min(path.find(';', start), path.size());
        std::string candidate = path.substr(start, end - start);
        // "C:\BIN" and "X.EXE" need a backslash between them, "N:\" brings its own. An empty entry
        // adds nothing, so the bare name is tried again.
        if (!candidate.empty() && !candidate.ends_with('\\'))
            candidate += '\\';
        candidate += name;
        if (file_exists(candidate))
            return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

} // namespace nuv::machine
