#pragma once

#include "grafwin/render/graph_context.hpp"
#include "grafwin/window/drawing/shape.hpp"

namespace nuv::grafwin {

/// How the editor ends.
enum class EditEnd {
    Store,
    Discard, ///< The object has shrunk to nothing.
    Cancel,
    Help, ///< The user has gone to the tutorial or the font tables, and will come back.
};

/// What the keys of the editor mean.
enum class EditMode { Object, Text, MetaBox };

/// A shape in the editor, with all that a key can change. A change that cannot be shown is undone by dropping a copy.
struct Sketch {
    Shape shape;
    bool is_new = false;
    ViewScale dynamic_scale{}; ///< The shape's scale whenever it is dynamic.

    int current = 0;    ///< The point that the cursor keys move.
    bool drag = false;  ///< They move all the points.
    bool fine = false;  ///< By a pixel rather than by a character.
    bool fresh = false; ///< The drag that a new object starts with has not been switched since.

    bool writing_label = false;
    int cursor = 0; ///< The position in the text.

    EditMode mode() const;
    Point current_point() const { return shape.points[current]; }
    /// Whether the current point lies on the one that it is drawn from.
    bool points_coincide(Size pixel) const;
};

/// A new object with the type and settings of another: a miniature in the middle of the page, ready to be dragged.
Sketch new_sketch(const GraphContext& graph, const Shape& settings);

/// An object that is to be changed; nothing when its text is too large for the page.
std::optional<Sketch> sketch_of(const GraphContext& graph, const Shape& shape);

/// Takes the codes out of the text that mean nothing where they stand, as laying it out does. The cursor stays on its
/// character.
void drop_refused_codes(const GraphContext& graph, Sketch& sketch);

/// Makes a changed sketch fit to be shown, and tells whether it then lies on the page.
bool settle(const GraphContext& graph, Sketch& sketch);

/// Takes one step in a direction, each of whose coordinates is -1, 0 or 1, as far as the page goes.
void move_sketch(const GraphContext& graph, Sketch& sketch, Point direction);

/// Goes on to the next type of object, or with a step of -1 to the one before.
void change_type(const GraphContext& graph, Sketch& sketch, int step);

/// What Enter does: it fixes the current point and goes on to the next or to the label, or ends the edit.
std::optional<EditEnd> confirm(const GraphContext& graph, Sketch& sketch);

} // namespace nuv::grafwin
