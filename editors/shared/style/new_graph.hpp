#pragma once

#include "common/graph/graph_session.hpp"

namespace nuv::editors {

/// The frame of scale2d and mvdefs: fills a new graph's unset styles from its family's default file, lets `complete`
/// do the rest, and asks for the graph window. A new graph has no file name.
int run_new_graph_program(machine::Arguments arguments, GraphFamily family,
                          const std::function<void(SharedRecord&)>& complete = {});

} // namespace nuv::editors
