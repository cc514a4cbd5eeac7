/*
 * Draws the user's objects and embedded graphs over a graph. Embedded graphs come first, so the
 * graph's own objects lie on top of them. Both loops count from 1 and also count the object they
 * leave out, so an edited number of 0 leaves none out.
 */
#include "grafwin/window/drawing/page_objects.hpp"

#include "grafwin/render/device/scoped.hpp"
#include "grafwin/window/drawing/placement.hpp"
#include "grafwin/window/drawing/shape_painter.hpp"
#include "grafwin/window/files/embedding.hpp"
#include "grafwin/window/object_lists.hpp"

namespace nuv::grafwin {
namespace {

void draw_object(const GraphContext& graph, const PlacedShape& object) {
    if (object.visibility != Visibility::Outside)
        ShapePainter(graph, object.shape).draw();
}

void draw_embedded_graph(const GraphContext& graph, const PlacedShape& box) {
    draw_object(graph, box);
    const Rect inner = ShapePainter(graph, box.shape).inner_box();
    // The callback is draw_objects and not draw_all_objects, so it draws the embedded file's
    // drawing objects but not graphs embedded in that file.
    if (box.visibility != Visibility::Outside && !is_empty(inner))
        draw_embedded_file(graph,
                           {.file_name = box.shape.text, .box = inner, .opaque = box.shape.background != no_background},
                           draw_objects);

    // On paper the graph's background comes close enough to wipe a thin frame out.
    if (box.shape.background != no_background) {
        PlacedShape frame = box;
        // Without a background the second pass draws the frame again and does not cover the graph
        // just drawn.
        frame.shape.background = no_background;
        draw_object(graph, frame);
    }
}

} // namespace

void draw_objects(const GraphContext& graph) {
    const ScopedClip clip(graph.canvas.device, graph.box);
    const ObjectSpace space = object_space(graph);
    int number = 0;
    for (DrawObject* object : draw_objects_of(graph.record).items()) {
        // This changes the record's object itself, and comes before the number is compared so that
        // the edited object is converted too.
        convert_old_object(*object, space);
        if (++number != graph.record.edited_object)
            draw_object(graph, object_to_screen(*object, space));
        graph.canvas.check_user_break();
    }
}

void draw_all_objects(const GraphContext& graph) {
    const ObjectSpace space = object_space(graph);
    int number = 0;
    for (const EmbeddedGraph* embedded : embedded_graphs_of(graph.record).items())
        if (++number != graph.record.edited_embedded)
            draw_embedded_graph(graph, object_to_screen(*embedded, space));
    draw_objects(graph);
}

} // namespace nuv::grafwin
