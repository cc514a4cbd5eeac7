#pragma once

#include "auxiliary/surfcalc/grid.hpp"

namespace nuv::auxiliary {

/// The natural bicubic spline through the heights of a square grid of `side` nodes, at the nodes of another grid over
/// the same area. It takes a step of the current stage for each column of the result.
Heights spline_grid(const Heights& coarse, int side, const GridNodes& fine, Progress& progress);

} // namespace nuv::auxiliary
