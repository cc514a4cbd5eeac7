#pragma once

#include "grafwin/render/space/plots/strata.hpp"

/// The kinds of plot that stand in the axis box.
namespace nuv::grafwin {

/// Draws the data of a graph's first or second view, as its type asks.
void draw_data(const ViewState& scene, int view, Strata& strata);

/// Points on upright lines: those of all plots, or of the one that a view shows.
void g3d_draw_point_plots(const ViewState& scene, int view);
/// The nodes of a grid, on lines from the base level.
void g3d_draw_grid_points(const ViewState& scene, const HeightGrid& grid);
/// Each plot's points, joined in their order.
void g3d_draw_traces(const ViewState& scene);
/// The points of the first plot, each moved to the nearest of some upright planes.
void g3d_draw_spectral_planes(const ViewState& scene);

/// A band along X for each row of a grid.
void g3d_draw_ribbons(const ViewState& scene, const HeightGrid& grid, Strata& strata);
/// The same, filled down to the floor.
void g3d_draw_block_plot(const ViewState& scene, const HeightGrid& grid, Strata& strata);
/// A bar for each node of a grid.
void g3d_draw_box_plot(const ViewState& scene, const HeightGrid& grid, Strata& strata);

/// A grid as a surface, with its contour map and the raw data of its view where the graph asks for them.
void g3d_draw_surface(const ViewState& scene, const HeightGrid& grid, int view, Strata& strata);

/// The place of a grid's node, when the grid spans the box.
Vec3 node_place(const ViewState& scene, const HeightGrid& grid, GridIndex node);

} // namespace nuv::grafwin
