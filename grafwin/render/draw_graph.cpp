/*
 * Prepares the device for one graph and passes it to the renderer of its family.
 */
#include "grafwin/render/draw_graph.hpp"

#include "grafwin/render/device/scoped.hpp"
#include "grafwin/render/flat/graph_2d.hpp"
#include "grafwin/render/multivariate/graph_mv.hpp"
#include "grafwin/render/space/graph_3d.hpp"

namespace nuv::grafwin {

void draw_graph(const GraphContext& graph) {
    Device& device = graph.canvas.device;
    // The caller's clip comes back on return, also when a break is thrown.
    const ScopedClip whole_device(device, device.bounds());
    // A record without a table leaves the device's patterns as they are.
    if (const ColourPatternTable* patterns = try_deref(graph.record.colour_patterns))
        device.set_colour_patterns(*patterns);
    graph.canvas.text.load_font_fallback(graph.record.font_index + 1);
    // Emptied before any renderer runs, so results of an earlier drawing do not linger.
    graph.drawn = {};

    switch (family_of(graph.record.graph_kind)) {
    case GraphFamily::Graph2D: g2d_show(graph); break;

    case GraphFamily::Graph3D: g3d_show(graph); break;

    case GraphFamily::Multivariate: gmv_show(graph); break;

    case GraphFamily::Page: break;
    }
}

} // namespace nuv::grafwin
