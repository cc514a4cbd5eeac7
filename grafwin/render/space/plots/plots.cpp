/*
 * Picks the drawing routine for one view of a graph and gives the place of a grid node in the box.
 * A graph with a second surface is settled first; otherwise the type decides, and for some types
 * also whether raw data are asked for.
 */
#include "grafwin/render/space/plots/plots.hpp"

namespace nuv::grafwin {

void draw_data(const ViewState& scene, int view, Strata& strata) {
    using enum PlotType3D;
    const Graph3D& graph = scene.graph;
    // The grid is fetched only in the branches that call this, so plots of raw points do without
    // one. Preview grids take precedence.
    const auto grid = [&] {
        return scene.preview_grids ? scene.preview_grids->at(static_cast<std::size_t>(view)) : grid_of(graph, view);
    };
    if (graph.second_surface)
        return graph.type == Scatter ? g3d_draw_point_plots(scene, view)
                                     : g3d_draw_surface(scene, grid(), view, strata);

    const bool raw_data = graph.surface_method == SurfaceMethod::RawData;
    switch (graph.type) {
    case Scatter:
    case Space:
    case Deviation: return raw_data ? g3d_draw_point_plots(scene, view) : g3d_draw_grid_points(scene, grid());
    case Spectral: return g3d_draw_spectral_planes(scene);
    case Trace: return graph.no_raw_data ? g3d_draw_grid_points(scene, grid()) : g3d_draw_traces(scene);
    case Ribbons: return g3d_draw_ribbons(scene, grid(), strata);
    case Block: return g3d_draw_block_plot(scene, grid(), strata);
    case Box: return g3d_draw_box_plot(scene, grid(), strata);
    case Surface: return g3d_draw_surface(scene, grid(), view, strata);
    case Contour: return;
    }
}

Vec3 node_place(const ViewState& scene, const HeightGrid& grid, GridIndex node) {
    // Of 5 columns, column 2 lies at 2 / 4 = 0.5. A single column or row goes to the middle, which
    // also avoids dividing by zero.
    const auto fraction = [](int index, int nodes) { return nodes > 1 ? index / (nodes - 1.0) : 0.5; };
    return scene.at_fractions({fraction(node.column, grid.columns), fraction(node.row, grid.rows)},
                              scene.space.level(grid.at(node)));
}

} // namespace nuv::grafwin
