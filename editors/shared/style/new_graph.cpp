#include "editors/shared/style/new_graph.hpp"
#include "editors/shared/program/error_exit.hpp"

#include "editors/shared/style/style_file.hpp"

namespace nuv::editors {

int run_new_graph_program(machine::Arguments arguments, GraphFamily family,
                          const std::function<void(SharedRecord&)>& complete) {
    return run_graph_program(arguments, RunState::Auxiliary, [&](GraphSession& session) {
        SharedRecord& record = session.record();
        if (record.graph_file_name)
            deref(record.graph_file_name) = "";
        exit_unless_none(ensure_config(family, record));
        if (complete)
            complete(record);
        return ExitCode::ShowGraph;
    });
}

} // namespace nuv::editors
