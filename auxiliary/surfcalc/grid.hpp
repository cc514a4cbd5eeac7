#pragma once

#include "auxiliary/surfcalc/progress.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace nuv::auxiliary {

/// Evenly spaced places from `min` to `max`; at least two.
struct AxisNodes {
    double min, max;
    int count;

    double at(int index) const { return min + index * (max - min) / (count - 1); }
};

/// The places at which a surface is computed.
struct GridNodes {
    AxisNodes x, y;

    int count() const { return x.count * y.count; }
};

/// The z of each node, (ix, iy) at ix * `y.count` + iy.
using Heights = std::vector<double>;

/// Gives the z at a place, or nothing where there is none.
using HeightFunction = std::function<std::optional<double>(double x, double y)>;

/// The function at every node, as one stage of the work; nothing when it fails at any.
std::optional<Heights> heights_at(const GridNodes& nodes, const HeightFunction& height, Progress& progress,
                                  int percent = 100);

} // namespace nuv::auxiliary
