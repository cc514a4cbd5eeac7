#pragma once

#include "common/forms/form_kit.hpp"
#include "common/graph/graph_session.hpp"
#include "editors/shared/program/error_exit.hpp"

namespace nuv::editors {

/// Runs an editor's own screens, starting with the one that the record's `request` names, and tells how the graph goes
/// on. It is called only for a graph of the editor's family, with every style byte set, and after any style has been
/// retrieved. It edits the graph in place. If it does not return (Ctrl-Q, Ctrl-C in an error box, a fatal error), it
/// takes back the changes of its `WorkingCopies`, and the rest stay.
using LayoutScreens = std::function<ExitCode(GraphSession&, FormKit&)>;

/// The frame of the three settings editors. It saves a style, runs OUTPUT OPTIONS or hands over to `layout`, as the
/// request asks; a default style file that cannot be read ends it through `error_exit`. However the program ends, the
/// record goes back with `RequestCode::ShowGraph`.
int run_editor_program(machine::Arguments arguments, GraphFamily family, const LayoutScreens& layout,
                       ErrorExit error_exit = exit_with_error);

} // namespace nuv::editors
