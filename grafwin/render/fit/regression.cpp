/*
 * Fits a straight line in two passes, first the means and then the sums of squared and mixed
 * deviations from them, and works out how far bands lie from it out of the moments kept with the
 * line.
 */
#include "grafwin/render/fit/regression.hpp"

#include <cmath>

namespace nuv::grafwin {

std::optional<double> Regression::band_distance(double x, double factor) const {
    if (count <= 2)
        return std::nullopt;
    const double standard_error = std::sqrt(residual_variance / (count - 2));
    return factor * standard_error * std::sqrt((x - mean_x) * (x - mean_x) / variance_x + 1 + 1.0 / count);
}

std::optional<Regression> fit_linear(FitPoints points) {
    // An empty span passes this test too, so front() is not read from one and n is not zero below.
    if (std::ranges::all_of(points, [&](RealPoint point) { return point.x == points.front().x; }))
        return std::nullopt;
    const auto n = static_cast<double>(points.size());
    RealPoint mean;
    for (const RealPoint point : points)
        mean = {mean.x + point.x / n, mean.y + point.y / n};

    double xx = 0;
    double xy = 0;
    double yy = 0;
    for (const RealPoint point : points) {
        xx += (point.x - mean.x) * (point.x - mean.x);
        xy += (point.x - mean.x) * (point.y - mean.y);
        yy += (point.y - mean.y) * (point.y - mean.y);
    }
    const double slope = xy / xx;
    // Rounding can push yy - slope * xy just below zero when the points lie on a line; the max
    // keeps the square root in band_distance real.
    return Regression{.a = mean.y - slope * mean.x,
                      .b = slope,
                      .count = static_cast<int>(points.size()),
                      .mean_x = mean.x,
                      .variance_x = xx / n,
                      .residual_variance = std::max(yy - slope * xy, 0.0) / n};
}

} // namespace nuv::grafwin
