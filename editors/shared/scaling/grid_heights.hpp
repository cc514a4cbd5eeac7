#pragma once

#include "records/graph_3d.hpp"

namespace nuv::editors {

/// The value, or the nearer of a scale's limits. Unlike std::clamp, this takes limits in any order.
float held_within(const ScaleRecord& scale, double value);

/// The grids that a 3D graph uses. Two views of a formula share one.
int surface_count(const Graph3D& graph);

/// The heights of surface 0 or 1.
std::span<le::f32> grid_of(const Graph3D& graph, int surface);

/// Notes the range of the grids' heights, which shading and contours divide. It is measured as the Z axis measures:
/// on a logarithmic one, limits that are not positive are fatal.
void store_z_range(Graph3D& graph);

} // namespace nuv::editors
