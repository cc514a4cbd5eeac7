#include "grafwin/render/space/plots/data_points.hpp"
#include "grafwin/render/space/plots/plots.hpp"

namespace nuv::grafwin {
namespace {

/// Several traces are told apart by the colours and sizes of their markers.
Pen trace_pen(const Graph3D& graph, const Plot3DRecord& plot) {
    constexpr int size_of_thinnest = 4;
    if (graph.plots().size() == 1)
        return graph.options.trace;
    return {.colour = plot.marker.colour, .width = static_cast<u8>(std::max(plot.marker.size - size_of_thinnest, 0))};
}

/// Joins the points, or their shadows on a level.
void join_points(const Scene& scene, std::span<const DataPoint> points, LineStyle style,
                 std::optional<double> level = {}) {
    const auto place = [&](const DataPoint& point) {
        return point.place.with(Axis3D::Z, level.value_or(point.place.z));
    };
    scene.canvas.device.set_line_style(style);
    for (std::size_t i = 1; i < points.size(); ++i)
        if (!points[i].follows_gap)
            scene.line(place(points[i - 1]), place(points[i]));
}

} // namespace

void g3d_draw_traces(const Scene& scene) {
    const Graph3D& graph = scene.graph;
    for (int slot = 0; slot < std::ssize(graph.plots()); ++slot) {
        const Plot3DRecord& plot = plot_at(graph, slot);
        const std::vector<DataPoint> points = points_of(graph, slot, scene.space, scene.detail);
        if (graph.contour_on)
            join_points(scene, points, thin_line(graph.options.contour.colour), scene.space.floor());
        draw_z_lines(scene, points, scene.space.floor(),
                     {.type = plot.z_line.type, .colour = plot.z_line.colour, .width = 0});
        join_points(scene, points, solid_line(trace_pen(graph, plot)));
        mark_points(scene, points, {.slot = slot, .marker_slot = slot});
    }
}

} // namespace nuv::grafwin
