/*
 * Hands the 3D graph family, its layout screen and its error exit to the shared editor program
 * inside machine::run_program.
 */
#include "editors/shared/program/editor_program.hpp"
#include "editors/spec3d/layout_screen.hpp"

int main(int argc, char** argv) {
    using namespace nuv;
    return machine::run_program(argc, argv, [](machine::Arguments arguments) {
        return editors::run_editor_program(arguments, GraphFamily::Graph3D, editors::spec3d_layout_screen,
                                           editors::spec3d_exit_with_error);
    });
}
