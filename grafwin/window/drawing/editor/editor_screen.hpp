#pragma once

#include "grafwin/render/device/scoped.hpp"
#include "grafwin/window/dialog/dialog_screen.hpp"
#include "grafwin/window/drawing/editor/sketch.hpp"

namespace nuv::grafwin {

/// Shows a sketch and the status lines over the graph, and leaves the screen as it was when it goes. Each picture is
/// put together off the screen, so that nothing flickers.
class EditorScreen {
public:
    EditorScreen(const GraphContext& graph, const DialogScreen& dialogs);

    /// The two phases of the blinking cursor.
    enum class Cursor { Shown, Hidden };

    void show(const Sketch& sketch, Cursor cursor);
    /// Whether the sketch has a cursor: in a text, or to show where an object is that has shrunk to a point.
    bool has_cursor(const Sketch& sketch) const;
    /// Leaves a copy of the sketch standing for the rest of the edit.
    void stamp(const Sketch& sketch);
    /// A place for the upper left corner of the help window, away from the sketch.
    Point help_place(const Sketch& sketch) const;

private:
    void paint(const Sketch& sketch, Cursor cursor);
    void draw_sketch(const Sketch& sketch) const;
    void draw_text_cursor(const Sketch& sketch) const;
    void draw_status(const Sketch& sketch);
    Colour visible(Colour colour) const;

    GraphContext graph_;
    DialogScreen dialogs_;
    Device& device_;
    SavedScreen original_;
    kit::Raster backdrop_;
    bool status_on_top_ = false;
};

} // namespace nuv::grafwin
