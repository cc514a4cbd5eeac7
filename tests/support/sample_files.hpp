#pragma once

#include <string>

/// Files that the system reads but never writes.
namespace nuv::test {

/// A graph file of the older kind 'G': a line with markers through two points, with a text and an arrow on it.
std::string old_graph_file();

/// A settings file changed so that the next start runs a command file, as the package's command language leaves it.
std::string with_command_run(std::string settings, const std::string& command_file);

} // namespace nuv::test
