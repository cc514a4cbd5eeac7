#pragma once

#include "grafwin/render/space/geometry/box_space.hpp"

#include <vector>

/// Where the scales of a 3D graph stand.
namespace nuv::grafwin {

/// A line with ticks that crosses the box along one axis.
struct ScaleLine {
    Axis3D axis;
    Vec3 through;          ///< Any point of it.
    Axis3D offset_axis;    ///< What its ticks and values lie along.
    int outward = 1;       ///< The sign of the direction along that axis that leads away from the data.
    bool front = false;    ///< It is drawn after the data.
    bool labelled = false; ///< It has the values and titles of its axis.

    /// Its point at a place along its axis, moved outwards by a distance.
    Vec3 at(double place, double out = 0) const {
        return through.with(axis, place) + along(offset_axis, outward * out);
    }
};

/// The type that decides on the scales. Two views always have those of a surface.
PlotType3D axis_box_type(const Graph3D& graph);

/// The scales that are switched on, for the eye of a space.
std::vector<ScaleLine> scale_lines_of(const Graph3D& graph, const BoxSpace& space);

/// The scales round the plane of a spectral plot that stands at a place along Y.
std::vector<ScaleLine> spectral_plane_scales(const Graph3D& graph, const BoxSpace& space, double y);

/// The place along Y of a spectral plane.
double spectral_plane_place(const Graph3D& graph, const BoxSpace& space, int plane);

/// The level that the lines of a graph's points start from.
double base_level(const Graph3D& graph, const BoxSpace& space);

/// The lengths of an axis' ticks in the box's space.
double major_tick_length(const AxisStyle& style);
double minor_tick_length(const AxisStyle& style);

} // namespace nuv::grafwin
