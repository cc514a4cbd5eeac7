// mvdefs readies a new icon or matrix graph for its first showing by giving it the default styles.

#include "editors/shared/style/new_graph.hpp"

int main(int argc, char** argv) {
    using namespace nuv;
    return machine::run_program(argc, argv, [](machine::Arguments arguments) {
        return editors::run_new_graph_program(arguments, GraphFamily::Multivariate);
    });
}
