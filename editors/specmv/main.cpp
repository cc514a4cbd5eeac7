#include "editors/shared/program/editor_program.hpp"
#include "editors/shared/program/working_copies.hpp"
#include "editors/specmv/icon_screen.hpp"
#include "editors/specmv/matrix_screen.hpp"

namespace nuv::editors {
namespace {

/// What the screens keep only when the user leaves towards the graph. The rest of the record they edit in place.
void specmv_copy_in(SharedRecord& record, WorkingCopies& copies) {
    GraphMv& graph = record.gmv;
    for (const FarPtr<TitleItem> title : record.title_items)
        copies.add(try_deref(title));
    if (graph.case_labels)
        copies.add(deref(graph.case_labels, graph.case_label_count));
    copies.add(try_deref(graph.features));
    for (const FarPtr<MvVariable> variable : graph.variables())
        copies.add(deref(variable).position);
    copies.add(record.font_index);
    copies.add_bytes(bytes_from_to(graph.matrix_field, graph.icon_field));
}

/// Runs ICON/LAYOUT or MATRIX/LAYOUT, by the kind of graph, and keeps the working copies once the user asks for the
/// graph.
ExitCode specmv_layout_screens(GraphSession& session, FormKit& kit) {
    SharedRecord& record = session.record();
    WorkingCopies copies;
    specmv_copy_in(record, copies);
    if (record.gmv.icons)
        icon_layout_screen(kit, record);
    else
        matrix_layout_screen(kit, record);
    copies.write_back();
    return ExitCode::ShowGraph;
}

} // namespace
} // namespace nuv::editors

int main(int argc, char** argv) {
    using namespace nuv;
    return machine::run_program(argc, argv, [](machine::Arguments arguments) {
        return editors::run_editor_program(arguments, GraphFamily::Multivariate, editors::specmv_layout_screens);
    });
}
