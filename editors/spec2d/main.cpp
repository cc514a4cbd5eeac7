// spec2d edits the settings and the data of a 2D graph.

#include "editors/shared/program/editor_program.hpp"
#include "editors/spec2d/screen_loop.hpp"

int main(int argc, char** argv) {
    using namespace nuv;
    return machine::run_program(argc, argv, [](machine::Arguments arguments) {
        return editors::run_editor_program(arguments, GraphFamily::Graph2D, editors::spec2d_screen_loop);
    });
}
