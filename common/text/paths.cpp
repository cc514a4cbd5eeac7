#include "common/text/paths.hpp"

#include <algorithm>

namespace nuv {

namespace {

constexpr std::string_view separators = "\\/";

} // namespace

std::string_view path_file_name(std::string_view path) {
    return path.substr(path.find_last_of("\\/:") + 1);
}

PathParts path_split(std::string_view path) {
    const std::string_view name = path_file_name(path);
    const std::size_t dot = std::min(name.rfind('.'), name.size());
    return {path.substr(0, path.size() - name.size()), name.substr(0, dot), name.substr(dot)};
}

std::string path_default_ext(std::string_view path, std::string_view extension) {
    std::string whole(path);
    if (path_split(path).extension.empty())
        whole.append(".").append(extension);
    return whole;
}

std::string path_add_backslash(std::string_view directory) {
    std::string closed(directory);
    if (!closed.empty() && separators.find(closed.back()) == std::string_view::npos)
        closed += '\\';
    return closed;
}

std::string path_fold_dotdot(std::string_view path) {
    std::string folded;
    while (!path.empty()) {
        const std::string_view component = path.substr(0, path.find_first_of(separators, 1));
        path.remove_prefix(component.size());
        const std::size_t parent = folded.find_last_of(separators);
        if (component.substr(1) == ".." && parent != std::string::npos && folded.substr(parent + 1) != "..")
            folded.resize(parent);
        else
            folded += component;
    }
    return folded;
}

} // namespace nuv
