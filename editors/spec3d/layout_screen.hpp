#pragma once

#include "common/forms/form_kit.hpp"
#include "common/graph/graph_session.hpp"

namespace nuv::editors {

/// Runs 3D GENERAL/LAYOUT until its settings hold, and tells whether the graph is shown at once or goes through
/// surfcalc first.
ExitCode spec3d_layout_screen(GraphSession& session, FormKit& kit);

/// spec3d's error exit: errbox shows the number.
[[noreturn]] void spec3d_exit_with_error(ErrorNumber number);

} // namespace nuv::editors
