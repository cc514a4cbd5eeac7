#include "editors/shared/program/editor_program.hpp"
#include "editors/specmv/icon_screen.hpp"
#include "editors/specmv/matrix_screen.hpp"

namespace nuv::editors {
namespace {

ExitCode run_layout_screen(GraphSession& session, FormKit& kit) {
    SharedRecord& record = session.record();
    if (record.gmv.icons)
        icon_layout_screen(kit, record);
    else
        matrix_layout_screen(kit, record);
    return ExitCode::ShowGraph;
}

} // namespace
} // namespace nuv::editors

int main(int argc, char** argv) {
    using namespace nuv;
    return machine::run_program(argc, argv, [](machine::Arguments arguments) {
        return editors::run_editor_program(arguments, GraphFamily::Multivariate, editors::run_layout_screen);
    });
}
