/*
 * Draws a height grid as a surface, either as wires or as filled cells, with an optional contour
 * map on the floor and optional spikes to the raw points. Filled cells are drawn in the order that
 * the strata give, and each covers what lies behind it; this is how hidden parts vanish. The
 * contour map and the spikes have to fit into the same order, which g3d_draw_surface arranges
 * around the surface itself.
 */
#include "grafwin/render/space/geometry/contours.hpp"
#include "grafwin/render/space/plots/data_points.hpp"
#include "grafwin/render/space/plots/plots.hpp"

namespace nuv::grafwin {
namespace {

/// A line from node to node, wherever both are there.
void draw_wires(const ViewState& scene, const HeightGrid& grid, GridIndex stride, Pen pen) {
    scene.canvas.device.set_line_style(solid_line(pen));
    // The bounds stop one stride short of the edge, so that `to` is always a node of the grid.
    for (int column = 0; column + stride.column < grid.columns; ++column)
        for (int row = 0; row + stride.row < grid.rows; ++row) {
            const GridIndex from{column, row}, to{column + stride.column, row + stride.row};
            if (grid.has(from) && grid.has(to))
                scene.line(node_place(scene, grid, from), node_place(scene, grid, to));
        }
}

/// Fills a part of a cell, whose corners run counter-clockwise as seen from above, as the side that the eye sees.
template <std::size_t Count>
void fill_piece(const ViewState& scene, const std::array<Vec3, Count>& corners, Colour shade) {
    const Options3D& options = scene.graph.options;
    // Three corners settle the side. That suffices for a whole cell too, since draw_cell passes
    // four corners only when both of its triangles show the same side. An eye exactly in the plane
    // counts as above.
    const bool upper_side = g3d_plane_side(corners[0], corners[1], corners[2], scene.space.eye()) >= 0;
    std::array<Point, Count> points;
    std::ranges::transform(corners, points.begin(), [&](Vec3 corner) { return scene.project_device(corner); });
    scene.canvas.device.set_fill(upper_side ? FillStyle{options.top_pattern, shade}
                                            : FillStyle{options.bottom_pattern, options.bottom_colour});
    scene.canvas.device.fill_area(points);
}

void draw_mesh_line(const ViewState& scene, const MeshLines& lines, Vec3 from, Vec3 to) {
    if (!lines.on)
        return;
    scene.canvas.device.set_line_style(solid_line(lines.pen));
    scene.line(from, to);
}

/// The two sides of the cell that a triangle has: the first runs along X and the second along Y.
void outline_half(const ViewState& scene, const std::array<Vec3, 3>& half) {
    draw_mesh_line(scene, scene.graph.options.x_lines, half[0], half[1]);
    draw_mesh_line(scene, scene.graph.options.y_lines, half[1], half[2]);
}

/// A cell that shows one side is filled at once. A folded one is two triangles, the further one first.
void draw_cell(const ViewState& scene, const std::array<Vec3, 4>& corners, Colour shade) {
    const Vec3 eye = scene.space.eye();
    const auto [origin, right, opposite, above] = corners;
    // The cell is cut along the diagonal from origin to opposite. Both triangles keep the
    // counter-clockwise order that fill_piece needs, and both start with their side along X, as
    // outline_half expects. The diagonal itself gets no line.
    std::array further{origin, right, opposite}, nearer{opposite, above, origin};
    if ((g3d_plane_side(origin, right, opposite, eye) >= 0) == (g3d_plane_side(opposite, above, origin, eye) >= 0)) {
        fill_piece(scene, corners, shade);
        outline_half(scene, further);
        outline_half(scene, nearer);
        return;
    }
    // A negative z puts the eye, seen from above, to the right of the diagonal, where the first
    // triangle lies, so that one must come last. With origin (0, 0), opposite (1, 1) and the eye
    // at (3, 0), z is 1 * 0 - 1 * 3 = -3, and the two are swapped.
    if (cross(opposite - origin, eye - origin).z < 0)
        std::swap(further, nearer);
    // Each half is filled and outlined before the next, so the nearer one also covers the lines of
    // the further one.
    for (const auto& half : {further, nearer}) {
        fill_piece(scene, half, shade);
        outline_half(scene, half);
    }
}

void draw_filled(const ViewState& scene, const HeightGrid& grid, Strata& strata) {
    const ShadingLevels shading = g3d_shading_setup(scene.graph);
    // Cells lie between nodes: 5 by 4 nodes make 4 by 3 cells. A cell that the grid does not have
    // is left as a hole, but its stratum still counts.
    strata.draw(scene, {grid.columns - 1, grid.rows - 1}, [&](GridIndex cell) {
        if (!grid.has_cell(cell))
            return;
        std::array<Vec3, 4> corners;
        std::ranges::transform(nodes_of(cell), corners.begin(),
                               [&](GridIndex node) { return node_place(scene, grid, node); });
        draw_cell(scene, corners, shading.shade_colour(grid.middle(cell)));
    });
}

/// The height of the surface under each point; not a number where it has none.
std::vector<double> g3d_surface_at_points(const ViewState& scene, std::span<const DataPoint> points,
                                          const HeightGrid& grid) {
    // The heights run parallel to the points, and g3d_draw_spikes looks them up by the same
    // position. A point without a surface must therefore keep its entry.
    std::vector<double> heights;
    heights.reserve(points.size());
    for (const DataPoint& point : points) {
        const RealPoint plan = scene.fractions_of(point.place);
        heights.push_back(grid.interpolate(plan.x, plan.y));
    }
    return heights;
}

/// The raw data, each point joined to the surface above or below it.
void g3d_draw_spikes(const ViewState& scene, const HeightGrid& grid, int view) {
    const std::vector<DataPoint> points = points_of(scene.graph, view, scene.space, scene.detail);
    const std::vector<double> surface = g3d_surface_at_points(scene, points, grid);
    const LineStyle style = plot_at(scene.graph, 0).z_line;
    g3d_draw_points(scene, points, {.slot = view, .marker_slot = 0}, [&](std::size_t i) {
        scene.canvas.device.set_line_style(style);
        // A point with no surface above or below it gets no line, but its marker is still drawn.
        if (std::isfinite(surface[i]))
            scene.line(points[i].place.with(Axis3D::Z, scene.space.level(surface[i])), points[i].place);
    });
}

void draw_contour_map(const ViewState& scene, const HeightGrid& grid) {
    const double floor = scene.space.floor();
    scene.canvas.device.set_line_style(solid_line(scene.graph.options.contour));
    for (const auto [from, to] : contour_segments(grid, contour_levels_of(scene.graph)))
        scene.line(scene.at_fractions(from, floor), scene.at_fractions(to, floor));
}

} // namespace

void g3d_draw_surface(const ViewState& scene, const HeightGrid& grid, int view, Strata& strata) {
    const Graph3D& graph = scene.graph;
    const bool eye_above = scene.space.eye().z >= scene.space.floor();
    // Seen from above, the floor lies behind the surface, so the map goes first. When a stopped
    // drawing is resumed, strata that are already on the device are skipped, and the map is not
    // drawn a second time.
    if (graph.contour_on && eye_above && !strata.skipping())
        draw_contour_map(scene, grid);

    // Wires cover nothing and need no order from back to front, so they bypass the strata and
    // appear all at once.
    if (graph.options.show_hidden_lines) {
        draw_wires(scene, grid, {.row = 1}, graph.options.x_lines.pen);
        draw_wires(scene, grid, {.column = 1}, graph.options.y_lines.pen);
    } else {
        draw_filled(scene, grid, strata);
    }

    // After a stop the surface is incomplete, so the spikes wait until a drawing gets through all
    // strata.
    if (graph.spikes && !strata.stopped())
        g3d_draw_spikes(scene, grid, view);
    // From below, the floor is in front of the surface, so here the map goes on top.
    if (graph.contour_on && !eye_above)
        draw_contour_map(scene, grid);
}

} // namespace nuv::grafwin
