/*
 * Draws points on upright lines, either from the raw data or from the nodes of a grid. Raw points
 * go through points_of and g3d_draw_points, with z_lines supplying the line from the foot level;
 * grid nodes are drawn directly, column by column.
 */
#include "grafwin/render/space/axes/scale_lines.hpp"
#include "grafwin/render/space/plots/data_points.hpp"
#include "grafwin/render/space/plots/plots.hpp"

namespace nuv::grafwin {
namespace {

/// Several plots stand on the floor, whatever the type; a single one on the base level.
double foot_level(const ViewState& scene) {
    return scene.graph.plots().size() > 1 ? scene.space.floor() : base_level(scene.graph, scene.space);
}

bool draw_plot(const ViewState& scene, PointMarking marking) {
    const std::vector<DataPoint> points = points_of(scene.graph, marking.slot, scene.space, scene.detail);
    return g3d_draw_points(scene, points, marking,
                           z_lines(scene, points, foot_level(scene), plot_at(scene.graph, marking.marker_slot).z_line));
}

} // namespace

void g3d_draw_point_plots(const ViewState& scene, int view) {
    // The view selects whose points are drawn, but marker and line style come from plot 0 for both
    // views.
    if (scene.graph.second_surface) {
        draw_plot(scene, {.slot = view, .marker_slot = 0});
        return;
    }
    // A false result means that the drawing was stopped, so the remaining plots are left out as
    // well.
    for (int slot = 0; slot < std::ssize(scene.graph.plots()); ++slot)
        if (!draw_plot(scene, {.slot = slot, .marker_slot = slot}))
            return;
}

void g3d_draw_grid_points(const ViewState& scene, const HeightGrid& grid) {
    const Plot3DRecord& plot = plot_at(scene.graph, 0);
    const double base = base_level(scene.graph, scene.space);
    scene.canvas.device.set_line_style(plot.z_line);
    for (int column = 0; column < grid.columns; ++column) {
        for (int row = 0; row < grid.rows; ++row) {
            const Vec3 top = node_place(scene, grid, {column, row});
            // This only moves the pen, so a node without a value leaves nothing on the device.
            scene.move_to_3d(top.with(Axis3D::Z, base));
            if (!grid.has({column, row}))
                continue;
            scene.line_to_3d(top);
            scene.canvas.markers.draw(plot.marker, scene.project_device(top));
        }
        scene.check_user_break();
    }
}

} // namespace nuv::grafwin
