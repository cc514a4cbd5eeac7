#pragma once

#include "tests/support/nuv.hpp"

/// The FILE commands, as a user gives them. Those of the graph window begin with the command bar asleep.
namespace nuv::test {

/// Saves the graph under a name that is not in use.
inline void save_graph(Nuv& nuv, std::string_view name) {
    nuv.keys("Space Right").type(name).keys("Enter");
}

/// Takes the graph, or only its data, from a file.
inline void load_graph(Nuv& nuv, std::string_view name) {
    nuv.keys("Space Right Down Space Up").type(name).keys("Enter");
}
inline void merge_graph(Nuv& nuv, std::string_view name) {
    nuv.keys("Space Right Down Space Space Up").type(name).keys("Enter");
}

/// From the main menu: shows the first graph file of the folder.
inline void open_first_graph_file(Nuv& nuv) {
    nuv.keys("z d Enter");
}

} // namespace nuv::test
