#include "grafwin/render/space/axes/axis_box.hpp"
#include "grafwin/render/space/plots/data_points.hpp"
#include "grafwin/render/space/plots/plots.hpp"

namespace nuv::grafwin {
namespace {

/// The points of a slab, moved into its plane already, on lines from the floor; false when a preview has been stopped.
bool g3d_draw_plane_points(const ViewState& scene, std::span<const DataPoint> slab) {
    return g3d_draw_points(scene, slab, {}, z_lines(scene, slab, scene.space.floor(), plot_at(scene.graph, 0).z_line));
}

/// The frame of a plane, and the points of its slab.
bool g3d_draw_spectral_plane(const ViewState& scene, double y, std::span<const DataPoint> slab) {
    draw_spectral_frame(scene, y);
    return g3d_draw_plane_points(scene, slab);
}

} // namespace

void g3d_draw_spectral_planes(const ViewState& scene) {
    const Graph3D& graph = scene.graph;
    const int planes = std::max<int>(graph.spectral_planes, 1);
    std::vector<std::vector<DataPoint>> slabs(static_cast<std::size_t>(planes));
    for (DataPoint point : points_of(graph, 0, scene.space, scene.detail)) {
        // Rounding must not put a value that lies on the border of two slabs into the lower one.
        const int plane = cell_at(scene.fractions_of(point.place).y + 1e-9, planes);
        point.place.y = spectral_plane_place(graph, scene.space, plane);
        slabs[plane].push_back(point);
    }

    for (const int plane : far_to_near(planes, scene.fractions_of(scene.space.eye()).y))
        if (!g3d_draw_spectral_plane(scene, spectral_plane_place(graph, scene.space, plane), slabs[plane]))
            return;
}

} // namespace nuv::grafwin
