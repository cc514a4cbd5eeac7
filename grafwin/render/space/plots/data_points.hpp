#pragma once

#include "grafwin/render/space/view_state.hpp"

#include <functional>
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

/// What is drawn of a point before its marker, given the point's number among those drawn.
using PointLines = std::function<void(std::size_t)>;

/// Draws the points one by one: its lines, its marker and, unless in a preview, its label; then the keys typed
/// meanwhile are dropped. Ctrl+C breaks the drawing off, and a preview just stops: then the result is false.
bool g3d_draw_points(const ViewState& scene, std::span<const DataPoint> points, PointMarking marking,
                     const PointLines& lines = {});

/// The line from a point down or up to a level.
PointLines z_lines(const ViewState& scene, std::span<const DataPoint> points, double level, LineStyle style);

} // namespace nuv::grafwin
