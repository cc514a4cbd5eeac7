#pragma once

#include "grafwin/render/space/scene.hpp"

#include <vector>

/// The raw data of a 3D graph, and what all kinds of plot do with them.
namespace nuv::grafwin {

/// A point that lies within the scales.
struct DataPoint {
    int index; ///< In its plot.
    Vec3 data;
    Vec3 place;               ///< In the box's space.
    bool follows_gap = false; ///< The point before it is missing or outside.
};

/// The record of a plot slot.
const Plot3DRecord& plot_at(const Graph3D& graph, int slot);

/// The points of a plot that can be shown. A preview gets about a hundred.
std::vector<DataPoint> points_of(const Graph3D& graph, int slot, const BoxSpace& space, Detail detail);

/// Whose points are marked, and how.
struct PointMarking {
    int slot = 0;        ///< The plot that they are of.
    int marker_slot = 0; ///< The plot whose marker they get. With marked points, the others get that of plot 1.
};

/// Draws the markers of points and, unless in a preview, their labels.
void mark_points(const Scene& scene, std::span<const DataPoint> points, PointMarking marking);

/// Draws a line from each point to a level.
void draw_z_lines(const Scene& scene, std::span<const DataPoint> points, double level, LineStyle style);

} // namespace nuv::grafwin
