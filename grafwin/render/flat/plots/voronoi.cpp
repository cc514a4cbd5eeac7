/*
 * Splits the window of a plot into the parts nearest to each of its points and draws their
 * borders, with the points on top.
 */
#include "grafwin/render/device/progress_box.hpp"
#include "grafwin/render/flat/plots/plots.hpp"
#include "grafwin/render/flat/plots/tessellation.hpp"

namespace nuv::grafwin {
namespace {

std::vector<VoronoiEdge> tessellate(const PlotView& view) {
    const std::vector<PlotPoint> shown = view.points_in_window();
    if (shown.empty())
        return {};
    const std::vector<RealPoint> points(shown.begin(), shown.end());
    const DataWindow window{.low = {view.x.min(), view.y.min()}, .high = {view.x.max(), view.y.max()}};
    // The total counts the shown points, but the reports count distinct sites, so with
    // near-duplicates among the points the last report stays below the total.
    ProgressBox progress(view.canvas, static_cast<int>(points.size()));
    return voronoi_edges(points, window, [&](int done) { progress.check_abort(done); });
}

/// An edge that comes down to a point shows where its regions touch.
void voronoi_draw_edge(const PlotView& view, const VoronoiEdge& edge) {
    const std::array ends{view.to_device(edge.from), view.to_device(edge.to)};
    // Both ends of a point edge are copies of one vertex, so an exact comparison finds it.
    if (edge.from.x == edge.to.x && edge.from.y == edge.to.y)
        view.canvas.markers.draw(view.plot.marker, ends.front());
    else
        view.draw_line(ends, view.plot.line);
}

void voronoi_draw_edges(const PlotView& view, std::span<const VoronoiEdge> edges) {
    for (const VoronoiEdge& edge : edges)
        voronoi_draw_edge(view, edge);
}

} // namespace

void voronoi_draw(const PlotView& view) {
    voronoi_draw_edges(view, tessellate(view));
    g2d_draw_points(view);
}

} // namespace nuv::grafwin
