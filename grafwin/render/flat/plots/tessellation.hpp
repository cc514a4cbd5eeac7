#pragma once

#include "grafwin/render/device/geometry.hpp"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace nuv::grafwin {

/// A rectangle in data units, borders included.
struct DataWindow {
    RealPoint low, high;
};

/// A straight piece of the border of a site's region.
struct VoronoiEdge {
    RealPoint from, to;
    RealPoint site;
    std::optional<RealPoint> neighbour; ///< The site on the other side; none on the window's border.
};

/// The borders, each once, of the parts of the window that are nearer to one of the points than to any other.
/// Points outside the window are passed over, and points that no device could tell apart count as one. Where more than
/// three parts meet at one place, those that touch only there are parted by edges whose ends are that place.
/// `report` is told, again and again, how many regions are done.
std::vector<VoronoiEdge> voronoi_edges(std::span<const RealPoint> points, DataWindow window,
                                       const std::function<void(int)>& report = {});

} // namespace nuv::grafwin
