/*
 * Reloads the stored graph before drawing it, adds the page objects, and asks for the command bar
 * if drawing stopped early.
 */
#include "grafwin/window/show_graph.hpp"

#include "grafwin/render/draw_graph.hpp"

namespace nuv::grafwin {

void show_graph(GraphWindowState& window) {
    window.session.load();
    window.enter_graphics_mode();
    draw_graph(window.graph());
    window.commands.redraw_page_objects(window);
    if (window.drawn.strata_stopped)
        window.pending_bar = true;
    window.breaks.check_user_break();
}

} // namespace nuv::grafwin
