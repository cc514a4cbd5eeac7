#pragma once

#include "common/forms/form_kit.hpp"
#include "common/graph/graph_session.hpp"

namespace nuv::editors {

/// Runs GENERAL/LAYOUT and DATA/LAYOUT until the user asks for the graph and its settings pass all checks.
ExitCode spec2d_screen_loop(GraphSession& session, FormKit& kit);

} // namespace nuv::editors
