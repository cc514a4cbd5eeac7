#pragma once

#include "grafwin/window/drawing/editor/sketch.hpp"

namespace nuv::grafwin {

/// What the drawing tools remember from one command to the next.
struct DrawingState {
    /// The object that was drawn or edited last, and the box that was edited last. New ones take their settings.
    Shape last_object;
    Shape last_box{.box_frame = BoxFrame::Off};
    /// The work that the user has left for the tutorial or the font tables. It goes on after the next redraw.
    std::optional<Sketch> interrupted;
    /// The size step of the font tables.
    int font_table_size = default_draw_object.text_attrs.style.size;
};

} // namespace nuv::grafwin
