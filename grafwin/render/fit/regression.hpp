#pragma once

#include "grafwin/render/device/geometry.hpp"

#include <optional>
#include <span>

namespace nuv::grafwin {

using FitPoints = std::span<const RealPoint>;

/// The least-squares line y = a + b x, with the moments (divisor n) that its bands need.
struct Regression {
    double a, b;
    int count;
    double mean_x, variance_x, residual_variance;

    double at(double x) const { return a + b * x; }

    /// How far the confidence bands lie from the line at x; nothing for fewer than three points.
    std::optional<double> band_distance(double x, double factor) const;
};

/// Nothing unless the points have two different x.
std::optional<Regression> fit_linear(FitPoints points);

} // namespace nuv::grafwin
