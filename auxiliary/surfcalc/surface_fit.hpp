#pragma once

#include "auxiliary/surfcalc/grid.hpp"
#include "auxiliary/surfcalc/quadratic.hpp"
#include "codes/plot_types.hpp"

namespace nuv::auxiliary {

/// How a surface is fitted, and where it is wanted.
struct SurfaceRecipe {
    SurfaceMethod method;   ///< One of the five smoothing methods.
    double stiffness = 0.5; ///< 0..1: how much the far points count in a local fit.
    GridNodes nodes;
};

/// A surface at the nodes of its recipe.
struct FittedSurface {
    Heights heights;
    Quadratic polynomial{}; ///< Of the two methods that fit one to all points.
};

/// Fits a surface; nothing when the points are too few, or lie on a line.
std::optional<FittedSurface> fit_surface_grid(std::span<const SpacePoint> points, const SurfaceRecipe& recipe,
                                              Progress& progress);

} // namespace nuv::auxiliary
