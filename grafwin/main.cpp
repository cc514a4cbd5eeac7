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

/// What the commands of the menu lead to. One that is not connected yet beeps.
WindowCommands window_commands() {
    WindowCommands commands;

    // Graph files
    commands.load_graph_file = load_graph_file;
    commands.merge_graph_file = merge_graph_file;
    commands.save_graph_file = save_graph_file;

    // Printing
    commands.batch_print = batch_print;

    // Help
    commands.show_menu_help = show_menu_help;
    commands.help_tutorial = help_tutorial;
    commands.font_tables_loop = font_tables_loop;

    // Drawing objects and embedded graphs
    commands.redraw_page_objects = redraw_page_objects;
    commands.draw_enter_object = draw_enter_object;
    commands.embed_graph_file = embed_graph_file;
    commands.select_drawing_object = select_drawing_object;
    commands.select_embedded_graph = select_embedded_graph;

    // 3D graphs
    commands.g3d_rotate_view = g3d_rotate_view;
    commands.g3d_redraw_data = g3d_redraw_data;

    return commands;
}

ExitCode graph_window_main(GraphSession& session) {
    GraphWindow window(session, window_commands());
    try {
        run_request_loop(window);
    } catch (const kit::Failure& failure) {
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
