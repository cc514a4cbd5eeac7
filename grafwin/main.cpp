/*
 * Starts the graph window program. It gives the window a table of the functions behind its menu
 * commands and runs the request loop on the session it is handed. `main` only passes
 * `graph_window_main` on: `run_program` receives the arguments and `run_graph_program` the
 * function to run.
 */
#include "grafwin/render/space/graph_3d.hpp"
#include "grafwin/render/space/rotate.hpp"
#include "grafwin/window/drawing/draw_commands.hpp"
#include "grafwin/window/drawing/font_tables.hpp"
#include "grafwin/window/drawing/object_choice.hpp"
#include "grafwin/window/files/file_commands.hpp"
#include "grafwin/window/help/menu_help.hpp"
#include "grafwin/window/help/tutorial.hpp"
#include "grafwin/window/printing/batch_print.hpp"
#include "grafwin/window/request_loop.hpp"

namespace nuv::grafwin {
namespace {

/// What the commands of the menu lead to.
WindowCommands window_commands() {
    // Designated initialisers must stand in the order in which `WindowCommands` declares its
    // members, so a new command goes in at its declared place.
    return {
        .load_graph_file = load_graph_file,
        .merge_graph_file = merge_graph_file,
        .save_graph_file = save_graph_file,
        .batch_print = batch_print,
        .show_menu_help = show_menu_help,
        .help_tutorial = help_tutorial,
        .font_tables_loop = font_tables_loop,
        .redraw_page_objects = redraw_page_objects,
        .draw_enter_object = draw_enter_object,
        .embed_graph_file = embed_graph_file,
        .select_drawing_object = select_drawing_object,
        .select_embedded_graph = select_embedded_graph,
        .g3d_rotate_view = g3d_rotate_view,
        .g3d_redraw_data = g3d_redraw_data,
    };
}

ExitCode graph_window_main(GraphSession& session) {
    // Built outside the `try`, so a failure thrown while the window is set up is not handled here.
    GraphWindowState window(session, window_commands());
    try {
        run_request_loop(window);
    } catch (const kit::Failure& failure) {
        // The kit's result code is taken over unchanged as the error number, so the two numberings
        // have to agree.
        fatal_error(static_cast<ErrorNumber>(failure.result));
    }
}

} // namespace
} // namespace nuv::grafwin

int main(int argc, char** argv) {
    using namespace nuv;
    return machine::run_program(argc, argv, [](machine::Arguments arguments) {
        return run_graph_program(arguments, RunState::GraphWindow, grafwin::graph_window_main);
    });
}
