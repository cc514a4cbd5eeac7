#pragma once

#include "grafmenu/shell/menu/catalogue.hpp"

#include <string>
#include <vector>

/// The graphs of "u - User defined": a graph of the catalogue with its options, each in a file "U_GRAPH.n".
namespace nuv::grafmenu {

inline constexpr int most_user_graphs = 9;
inline constexpr int user_graph_name_length = 36;

struct UserGraph {
    int file_number = 0;
    std::string name;
};

/// What the current directory holds.
struct UserGraphList {
    std::vector<UserGraph> graphs;
    /// For each file that is no user graph, how many graphs were listed before it: the digit that its message shows.
    std::vector<int> rejections;
};

UserGraphList gmenu_user_graph_scan();

/// Takes the graph's options from its file and gives the graph. Null, with nothing changed, for a damaged file.
const GraphEntry* gmenu_user_graph_load(const UserGraph& graph, OptionValues& options);

/// Writes the first file that does not exist yet. False when there is none, or the writing fails.
bool gmenu_user_graph_save(std::string_view name, const GraphEntry& entry, OptionValues options);

/// False when the file could not be removed.
bool gmenu_user_graph_delete(const UserGraph& graph);

} // namespace nuv::grafmenu
