/*
 * Runs one request of an editor inside a graph session and turns it into the exit code that names
 * the next program. Saving a style is answered at once and ends the program. Otherwise a fresh
 * graph gets its configuration first, then come the output options if asked for, and last the
 * editor's own screens.
 */
#include "editors/shared/program/editor_program.hpp"
#include "editors/shared/program/error_exit.hpp"

#include "common/dialogs/critical_dialog.hpp"
#include "editors/shared/forms/extra_keys.hpp"
#include "editors/shared/output/output_options.hpp"
#include "editors/shared/output/style_dialogs.hpp"
#include "editors/shared/program/editor_colours.hpp"
#include "editors/shared/style/style_file.hpp"

namespace nuv::editors {

namespace {

ExitCode serve_request(GraphSession& session, GraphFamily family, const LayoutScreens& layout, ErrorExit error_exit) {
    SharedRecord& record = session.record();
    const bool has_graph = family_of(record.graph_kind) == family;
    FormKit kit(editor_colours(record));
    const CritDialog critical_dialog(kit, {.exit_code = static_cast<int>(ExitCode::GraphicsMenu)});
    kit.set_key_hook(editor_extra_keys);

    if (record.request == RequestCode::SaveStyle) {
        machine::clear_screen();
        if (has_graph)
            StyleDialogs(kit, record).save_style_and_env(stored_environment(record));
        return ExitCode::GraphicsMenu;
    }
    if (has_graph && record.run_state == RunState::FreshGraph)
        exit_unless_none(ensure_config(family, record), error_exit);
    // The screen's answer becomes the new request, so the test below sees what the user chose
    // there: `ShowGraph` ends the program, anything else goes on to `layout`.
    if (record.request == RequestCode::OutputOptions)
        record.request = outopt_screen(kit, record);
    if (!has_graph || record.request == RequestCode::ShowGraph)
        return ExitCode::ShowGraph;
    return layout(session, kit);
}

/// Whatever ends an editor, the next program is asked for the graph and not for the same screen again.
struct RequestReset {
    SharedRecord& record;

    ~RequestReset() { record.request = RequestCode::ShowGraph; }
};

} // namespace

int run_editor_program(machine::Arguments arguments, GraphFamily family, const LayoutScreens& layout,
                       ErrorExit error_exit) {
    return run_graph_program(arguments, RunState::Editor, [&](GraphSession& session) {
        // The guard lives in the caller of `serve_request`, so the request is intact while it is
        // being served and is reset only afterwards.
        const RequestReset reset{session.record()};
        return serve_request(session, family, layout, error_exit);
    });
}

} // namespace nuv::editors
