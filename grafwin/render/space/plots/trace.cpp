/*
 * Draws each plot's points as a trace joined in their order, with a line from each point to the
 * floor. The segment that leads to a point is drawn just before its marker, by the function that
 * g3d_draw_points calls for each point.
 */
#include "grafwin/render/space/plots/data_points.hpp"
#include "grafwin/render/space/plots/plots.hpp"

namespace nuv::grafwin {
namespace {

/// Several traces are told apart by the colours and sizes of their markers.
Pen trace_pen(const Graph3D& graph, const Plot3DRecord& plot) {
    constexpr int size_of_thinnest = 4;
    if (graph.plots().size() == 1)
        return graph.options.trace;
    // A marker of size 6 gives width 2; size 4 and below give 0.
    return {.colour = plot.marker.colour, .width = static_cast<u8>(std::max(plot.marker.size - size_of_thinnest, 0))};
}

/// One plot's points, joined in their order; false when a preview has been stopped.
bool g3d_draw_trace(const ViewState& scene, int slot) {
    const Graph3D& graph = scene.graph;
    const Plot3DRecord& plot = plot_at(graph, slot);
    const std::vector<DataPoint> points = points_of(graph, slot, scene.space, scene.detail);
    const PointLines hanging = z_lines(scene, points, scene.space.floor(),
                                       {.type = plot.z_line.type, .colour = plot.z_line.colour, .width = 0});
    const auto lines = [&](std::size_t i) {
        hanging(i);
        // The first point has none before it to join, and a gap breaks the trace instead of being
        // bridged.
        if (i == 0 || points[i].follows_gap)
            return;
        const Vec3 from = points[i - 1].place, to = points[i].place;
        Device& device = scene.canvas.device;
        // The same segment is also laid flat on the floor, as the trace's shadow.
        if (graph.contour_on) {
            device.set_line_style(thin_line(graph.options.contour.colour));
            scene.line(from.with(Axis3D::Z, scene.space.floor()), to.with(Axis3D::Z, scene.space.floor()));
        }
        device.set_line_style(solid_line(trace_pen(graph, plot)));
        scene.line(from, to);
    };
    return g3d_draw_points(scene, points, {.slot = slot, .marker_slot = slot}, lines);
}

} // namespace

// Once one trace reports a stop, the later ones are not begun.
void g3d_draw_traces(const ViewState& scene) {
    for (int slot = 0; slot < std::ssize(scene.graph.plots()); ++slot)
        if (!g3d_draw_trace(scene, slot))
            return;
}

} // namespace nuv::grafwin
