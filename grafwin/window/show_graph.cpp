#include "grafwin/window/show_graph.hpp"

#include "grafwin/render/draw_graph.hpp"

namespace nuv::grafwin {

void show_graph(GraphWindow& window) {
    bool up_to_date = false;
    while (!up_to_date) {
        window.enter_graphics_mode();
        draw_graph(window.graph());
        const auto& draw_objects = window.commands.redraw_page_objects;
        up_to_date = !draw_objects || draw_objects(window) || window.printing();
    }
    if (window.drawn.strata_stopped)
        window.pending_bar = true;
    window.breaks.check_user_break();
}

} // namespace nuv::grafwin
