// scale2d readies a new 2D graph for its first showing: default styles, and limits for the automatic axes.

#include "auxiliary/scale2d/scale_axes.hpp"
#include "editors/shared/style/new_graph.hpp"

int main(int argc, char** argv) {
    using namespace nuv;
    return machine::run_program(argc, argv, [](machine::Arguments arguments) {
        return editors::run_new_graph_program(arguments, GraphFamily::Graph2D, auxiliary::scale_automatic_axes);
    });
}
