#include "grafwin/window/files/embedding.hpp"

#include "common/scoped_value.hpp"
#include "common/text/file_names.hpp"
#include "grafwin/render/device/scoped.hpp"
#include "grafwin/render/draw_graph.hpp"
#include "grafwin/window/files/format/graph_file.hpp"
#include "grafwin/window/object_lists.hpp"
#include "grafwin/window/show_graph.hpp"
#include "platform/machine/sound.hpp"

namespace nuv::grafwin {
namespace {

/// The view scale below which the fixed font is too coarse.
constexpr double least_scale_of_fixed_font = 0.7;

/// Drawing the graphs that are embedded already would put their names in place of the one just chosen.
void redraw_keep_name(GraphWindowState& window) {
    const ScopedValue chosen(window.meta_name, window.meta_name);
    show_graph(window);
}

bool review_meta_name(GraphWindowState& window) {
    window.session.store();
    window.leave_graphics_mode();
    const bool chosen = open_graph_file(window, window.meta_name, FileNaming::Review);
    redraw_keep_name(window);
    return chosen;
}

bool ask_meta_name(GraphWindowState& window, FileNaming naming) {
    const NameAnswer answer =
        naming == FileNaming::Review ? NameAnswer::Review : ask_load_name(window.dialog_screen(), window.meta_name);
    return answer == NameAnswer::Review ? review_meta_name(window) : answer == NameAnswer::Accepted;
}

/// The change of scale that makes the whole drawing area as large as the box.
ViewScale factors_for(const Canvas& canvas, Rect box) {
    const DrawingArea& area = canvas.area;
    return {.x = area.scale.x * width_of(box) / width_of(area.rect) / canvas.scale().x,
            .y = area.scale.y * height_of(box) / height_of(area.rect) / canvas.scale().y};
}

bool is_lack_of_room(ErrorNumber number) {
    return number == ErrorNumber::FrameDraw || number == ErrorNumber::IconsFonts ||
           number == ErrorNumber::PieOutOfFrame;
}

void draw_scaled(const GraphContext& graph) {
    const ScopedViewScale scale(graph.canvas, factors_for(graph.canvas, graph.box));
    if (graph.canvas.scale().mean() < least_scale_of_fixed_font && graph.record.font_index == 0)
        graph.record.font_index = 1;
    try {
        draw_graph(graph);
    } catch (const FatalError& error) {
        // No setting of the host would mend a box that is too small, and the user must be able to get at the box.
        if (!is_lack_of_room(error.number))
            throw;
        machine::beep();
    }
}

/// Gives the device back the colour patterns and the font of the graph that the box is embedded in.
void embed_restore_state(const GraphContext& host) {
    host.canvas.device.set_colour_patterns(deref(host.record.colour_patterns));
    host.canvas.text.load_font_fallback(host.record.font_index + 1);
}

} // namespace

std::optional<std::string> choose_file_to_embed(GraphWindowState& window, FileNaming naming) {
    std::optional<std::string> path;
    if (embedded_graphs_of(window.record).has_room(window.session.arena())) {
        if (!ask_meta_name(window, naming))
            return std::nullopt;
        path = path_make_absolute(window.meta_name, sizeof(EmbeddedGraph::file_name));
    }
    if (!path)
        machine::beep();
    return path;
}

void draw_embedded_file(const GraphContext& host, const Embedding& embedding,
                        const std::function<void(const GraphContext&)>& draw_objects) {
    if (is_empty(embedding.box) || is_empty(host.canvas.area.rect))
        return;
    PrivateGraph file(read_graph_file(embedding.file_name), host.record);
    if (file.record.graph_kind == GraphKind::Graph3D)
        file.record.g3d.animated = false;
    DrawnGraph drawn;
    const GraphContext graph{
        .canvas = host.canvas, .record = file.record, .arena = file.arena, .box = embedding.box, .drawn = drawn};

    Device& device = host.canvas.device;
    const ScopedBackground background(device, embedding.opaque ? file.record.background_colour : device.get_color());
    if (embedding.opaque)
        device.fill_rect_color(device.get_color(), embedding.box);
    draw_scaled(graph);
    draw_objects(graph);
    embed_restore_state(host);
}

} // namespace nuv::grafwin
