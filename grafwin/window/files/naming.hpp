#pragma once

#include "grafwin/window/graph_window_state.hpp"

/// The questions that lead to the name of a graph file.
namespace nuv::grafwin {

/// Where the list of graph files stands.
Placement graph_file_list(std::string title = "Select a NUV graph file  (<esc>-none)");

/// Whether there is a graph file of that name, and of that family if one is given. Nobody is asked.
bool is_graph_file(std::string_view name, std::optional<GraphFamily> family = {});

/// The contents of a graph file. Throws `FatalError`.
std::string read_graph_file(std::string_view name);

/// In text mode: asks until `name` is that of a graph file; one to merge must be of the family. False: cancelled.
bool open_graph_file(GraphWindowState& window, std::string& name, FileNaming naming,
                     std::optional<GraphFamily> merged_family = {});

/// What came of a question for a file's name.
enum class NameAnswer { Accepted, Review, Cancelled };

/// In graphics mode: asks until `name` is that of a graph file, or the user wants the list of files.
NameAnswer ask_load_name(const DialogScreen& screen, std::string& name);

/// In graphics mode: asks until `name` is that of a file that can be made or may be overwritten. False: cancelled.
bool ask_save_name(const DialogScreen& screen, std::string& name);

} // namespace nuv::grafwin
