#pragma once

#include "grafwin/render/device/progress.hpp"
#include "grafwin/render/fit/regression.hpp"

#include <vector>

namespace nuv::grafwin {

/// 200 points of the cubic spline that runs through the points in their order, by the length of the chords between
/// them. `units` are the x and the y distance that count as length 1. A point that repeats the one before is passed
/// over, and fewer than three give no spline. The progress, where given, shows the reading of the points and the
/// drawing of the curve as two phases.
std::vector<RealPoint> fit_parametric_spline(FitPoints points, RealPoint units, Progress* progress = nullptr);

} // namespace nuv::grafwin
