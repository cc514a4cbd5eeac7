// surfcalc readies a 3D graph for showing: it computes the grid of its surface, and gives a new graph its styles.

#include "auxiliary/surfcalc/surfcalc.hpp"
#include "common/graph/graph_session.hpp"

int main(int argc, char** argv) {
    using namespace nuv;
    return machine::run_program(argc, argv, [](machine::Arguments arguments) {
        return run_graph_program(arguments, RunState::Auxiliary,
                                 [](GraphSession& session) { return auxiliary::surfcalc_main(session.record()); });
    });
}
