/*
 * Carries out loading, merging and saving of graph files for the graph window. Loading and merging
 * both end in `replace_graph`, which empties the arena and lays the new graph out in it. The new
 * contents must therefore be complete in memory before it is called, as a merge still reads the
 * old graph.
 */
#include "grafwin/window/files/file_commands.hpp"

#include "grafwin/window/files/format/graph_file.hpp"
#include "grafwin/window/files/merge.hpp"
#include "grafwin/window/files/naming.hpp"
#include "platform/machine/files.hpp"
#include "records/shared_block.hpp"

namespace nuv::grafwin {
namespace {

// The print settings are first pointed back at their fixed areas in the shared block, found by
// stepping back from the arena's buffer to the start of the block. `gfile_read` needs them outside
// the arena, and pointers into it would be stale once it is cleared.
void replace_graph(GraphSession& session, std::string_view contents) {
    SharedRecord& record = session.record();
    const FarPtr<u8> block = session.arena().state().buf + -static_cast<int>(offsetof(SharedBlock, arena));
    const BlockAreas areas = areas_of(block.as<SharedBlock>());
    record.page_options = areas.page_options;
    record.colour_patterns = areas.colour_patterns;

    session.clear_arena();
    record = gfile_read(contents, record, session.arena());
    session.store();
}

/// The program that fits surfaces comes back to the graph window.
[[noreturn]] void leave_to_fit_surface(SharedRecord& record) {
    record.g3d.grid_valid = false;
    record.request = RequestCode::ShowGraph;
    exit_program(ExitCode::Prepare3D);
}

/// A 3D graph is saved as it stands on the screen: it waits for no keys, and has only the strata that are drawn.
SharedRecord as_shown(const GraphWindowState& window) {
    // The changes are made to a copy, so the graph in the window keeps its own settings.
    SharedRecord record = window.record;
    if (record.graph_kind == GraphKind::Graph3D) {
        record.g3d.animated = false;
        record.g3d.strata_limited = record.g3d.strata_limited || window.drawn.strata_stopped;
    }
    return record;
}

} // namespace

bool load_graph_file(GraphWindowState& window, FileNaming naming) {
    if (!open_graph_file(window, window.current_name, naming))
        return false;
    replace_graph(window.session, read_graph_file(window.current_name));
    return true;
}

bool merge_graph_file(GraphWindowState& window, FileNaming naming) {
    if (!open_graph_file(window, window.current_name, naming, family_of(window.record.graph_kind)))
        return false;
    const MergedGraph merged = gfile_merge(window.record, read_graph_file(window.current_name));
    replace_graph(window.session, merged.contents);
    // This comes after `replace_graph`, because leaving does not return and the merged graph must
    // be in place by then.
    if (merged.needs_surface)
        leave_to_fit_surface(window.record);
    return true;
}

void save_graph_file(GraphWindowState& window) {
    if (!ask_save_name(window.dialog_screen(), window.current_name))
        return;
    // The contents are built before the file is opened, so an error while collecting them leaves
    // the disk untouched.
    const std::string contents = gfile_write(as_shown(window));
    auto file = machine::File::replace(window.current_name);
    if (!file)
        fatal_error(ErrorNumber::CreateFile);
    // Closing is checked as well, since buffered data may fail to reach the disk only then.
    if (failed(file->write(contents)) || failed(file->close()))
        fatal_error(ErrorNumber::WriteFile);
}

} // namespace nuv::grafwin
