#include "grafwin/window/drawing/draw_commands.hpp"

#include "grafwin/window/drawing/editor/draw_editor.hpp"
#include "grafwin/window/drawing/page_objects.hpp"
#include "grafwin/window/drawing/placement.hpp"
#include "grafwin/window/files/embedding.hpp"
#include "grafwin/window/object_lists.hpp"
#include "platform/machine/sound.hpp"

#include <utility>

namespace nuv::grafwin {
namespace {

/// Below this scale the points of a dynamic object no longer fit their stored units.
constexpr double smallest_editable_scale = 0.0305154576;

/// The drawing objects of the window's graph, for the code that treats them and the embedded graphs alike.
struct Objects {
    static constexpr DrawObject blank = default_draw_object;
    static constexpr auto list_of = draw_objects_of;
    static constexpr auto marked = &SharedRecord::edited_object;
    static constexpr auto last_used = &DrawingState::last_object;
    static constexpr auto draw_from_here = draw_objects;
};

/// Its embedded graphs.
struct Boxes {
    static constexpr EmbeddedGraph blank{};
    static constexpr auto list_of = embedded_graphs_of;
    static constexpr auto marked = &SharedRecord::edited_embedded;
    static constexpr auto last_used = &DrawingState::last_box;
    static constexpr auto draw_from_here = draw_all_objects;
};

bool can_be_stored(const Shape& shape) {
    return is_large_enough(shape) && (shape.type != ObjectType::Text || !shape.text.empty());
}

/// Writes a shape into the item of a number, which may be the one behind the last.
template <class Kind>
void store(const GraphContext& graph, const Shape& shape, int number) {
    auto list = Kind::list_of(graph.record);
    if (!list.at(number))
        list.append(graph.arena, Kind::blank);
    object_store(shape, object_space(graph), *list.at(number));
}

/// Runs the editor on an item that is not on the screen, and tells whether the item exists afterwards.
template <class Kind>
bool edit(GraphWindowState& window, Sketch sketch, int number) {
    const EditEnd end = draw_editor_run(window, sketch);
    window.drawing.*Kind::last_used = sketch.shape;

    auto list = Kind::list_of(window.record);
    if ((end == EditEnd::Store || end == EditEnd::Help) && can_be_stored(sketch.shape))
        store<Kind>(window.graph(), sketch.shape, number);
    else if (end == EditEnd::Discard || sketch.is_new)
        list.unlink(number);

    if (end == EditEnd::Help) {
        window.record.*Kind::marked = static_cast<u8>(number);
        window.drawing.interrupted = std::move(sketch);
    } else if (list.at(number)) {
        // What is stored has coarser units than the sketch, and may lie under others.
        Kind::draw_from_here(window.graph());
    }
    return list.at(number) != nullptr;
}

template <class Kind>
bool add(GraphWindowState& window, const Shape& settings) {
    return edit<Kind>(window, new_sketch(window.graph(), settings), Kind::list_of(window.record).count() + 1);
}

bool is_editable(const PlacedShape& placed) {
    const Shape& shape = placed.shape;
    return placed.visibility == Visibility::Whole && shape.type <= ObjectType::Text && is_large_enough(shape) &&
           std::min(shape.scale.x, shape.scale.y) >= smallest_editable_scale;
}

template <class Kind>
void edit_marked(GraphWindowState& window, std::optional<Sketch> sketch) {
    const GraphContext graph = window.graph();
    const int number = std::exchange(window.record.*Kind::marked, 0);
    if (const auto* item = Kind::list_of(window.record).at(number); item && !sketch)
        if (const PlacedShape placed = object_to_screen(*item, object_space(graph)); is_editable(placed))
            sketch = sketch_of(graph, placed.shape);

    if (sketch) {
        edit<Kind>(window, std::move(*sketch), number);
    } else {
        machine::beep();
        Kind::draw_from_here(graph);
    }
}

/// The numbers of the others change, so none stays marked.
void drop_missing_files(SharedRecord& record) {
    auto list = embedded_graphs_of(record);
    for (int number = list.count(); number > 0; --number)
        if (!is_graph_file(list.at(number)->file_name.view())) {
            list.unlink(number);
            record.edited_embedded = 0;
        }
}

/// The next new object and the META pull-up start from what was drawn last.
void remember_last_drawn(GraphWindowState& window) {
    auto boxes = embedded_graphs_of(window.record);
    if (const EmbeddedGraph* last = boxes.at(boxes.count()))
        window.meta_name = last->file_name.str();

    auto list = draw_objects_of(window.record);
    if (const DrawObject* last = list.at(list.count()); last && last->type <= ObjectType::Text)
        window.drawing.last_object = object_to_screen(*last, object_space(window.graph())).shape;
}

} // namespace

void redraw_page_objects(GraphWindowState& window) {
    SharedRecord& record = window.record;
    std::optional<Sketch> interrupted = std::exchange(window.drawing.interrupted, std::nullopt);
    if (window.printing())
        record.edited_object = record.edited_embedded = 0;

    drop_missing_files(record);
    draw_all_objects(window.graph());
    remember_last_drawn(window);

    if (record.edited_object != 0)
        edit_marked<Objects>(window, std::move(interrupted));
    else if (record.edited_embedded != 0)
        edit_marked<Boxes>(window, std::move(interrupted));
}

bool draw_enter_object(GraphWindowState& window) {
    if (!draw_objects_of(window.record).has_room(window.session.arena())) {
        machine::beep();
        return false;
    }
    Shape settings = window.drawing.last_object;
    settings.text.clear();
    settings.labelled = false;
    return add<Objects>(window, settings);
}

bool embed_graph_file(GraphWindowState& window, FileNaming naming) {
    const std::optional<std::string> name = choose_file_to_embed(window, naming);
    if (!name)
        return false;
    Shape settings = window.drawing.last_box;
    settings.text = *name;
    return add<Boxes>(window, settings);
}

} // namespace nuv::grafwin
