/*
 * Draws a smooth curve through points by treating x and y as two separate cubic splines over one
 * shared parameter, the chord length travelled so far. The points are first reduced to strictly
 * increasing knots, then both splines solve for their slopes, and the curve is sampled evenly in
 * the parameter. As x is not the parameter, the curve may turn back on itself.
 */
#include "grafwin/render/fit/spline.hpp"

#include <cmath>

namespace nuv::grafwin {
namespace {

constexpr int spline_points = 200;

/// One coordinate as a cubic spline over the parameter. At either end its slope is half that of the chord there.
class CubicSpline {
public:
    CubicSpline(std::span<const double> knots, std::vector<double> values)
        : knots_(knots), values_(std::move(values)), slopes_(knots.size()) {
        // The slopes that make the curvature continuous solve a tridiagonal system.
        const std::size_t last = knots.size() - 1;
        std::vector<double> upper(knots.size());
        slopes_.front() = chord_slope(0) / 2;
        slopes_.back() = chord_slope(last - 1) / 2;
        // Forward elimination: the true slope is slopes_[i] - upper[i] * slopes_[i + 1], which the
        // loop after this one resolves from the end. Both end slopes must be set before, as they
        // enter as known values.
        for (std::size_t i = 1; i < last; ++i) {
            const double before = span(i - 1);
            const double after = span(i);
            const double pivot = 2 * (before + after) - after * upper[i - 1];
            upper[i] = before / pivot;
            slopes_[i] = (3 * (after * chord_slope(i - 1) + before * chord_slope(i)) - after * slopes_[i - 1]) / pivot;
        }
        for (std::size_t i = last - 1; i > 0; --i)
            slopes_[i] -= upper[i] * slopes_[i + 1];
    }

    double at(double parameter) const {
        // Leaving the first and last knots out of the search keeps i on an existing piece, so the
        // last knot falls in the last piece with s = 1.
        const auto next = std::upper_bound(knots_.begin() + 1, knots_.end() - 1, parameter);
        const auto i = static_cast<std::size_t>(next - knots_.begin() - 1);
        const double s = (parameter - knots_[i]) / span(i);
        const double bend = (1 - s) * (slopes_[i] - chord_slope(i)) - s * (slopes_[i + 1] - chord_slope(i));
        return values_[i] + span(i) * s * (chord_slope(i) + (1 - s) * bend);
    }

private:
    double span(std::size_t i) const { return knots_[i + 1] - knots_[i]; }
    double chord_slope(std::size_t i) const { return (values_[i + 1] - values_[i]) / span(i); }

    // Only a view: the knots must outlive the spline.
    std::span<const double> knots_;
    std::vector<double> values_, slopes_;
};

} // namespace

std::vector<RealPoint> fit_parametric_spline(FitPoints points, RealPoint units, Progress* progress) {
    constexpr int percent_per_phase = 50;
    const auto step = [&](int done) {
        if (progress)
            progress->check_abort(done);
    };
    if (progress)
        progress->box(static_cast<int>(points.size()), percent_per_phase);
    std::vector<double> knots;
    std::vector<double> xs;
    std::vector<double> ys;
    int read = 0;
    for (const RealPoint point : points) {
        step(++read);
        double knot = 0;
        if (!knots.empty()) {
            knot = knots.back() + std::hypot((point.x - xs.back()) / units.x, (point.y - ys.back()) / units.y);
            // A step of no length would give a span of zero to divide by; the negated test also
            // drops a knot that is not a number. With units of 1, the points (0,0), (3,4), (3,4),
            // (6,8) give the knots 0, 5, 10.
            if (!(knot > knots.back()))
                continue;
        }
        knots.push_back(knot);
        xs.push_back(point.x);
        ys.push_back(point.y);
    }
    if (knots.size() < 3)
        return {};

    const CubicSpline x(knots, std::move(xs));
    const CubicSpline y(knots, std::move(ys));
    if (progress)
        progress->box(spline_points, percent_per_phase);
    std::vector<RealPoint> curve;
    for (int i = 0; i < spline_points; ++i) {
        // Dividing by 199 puts the first sample at the first knot and the last at the final one.
        const double parameter = knots.back() * i / (spline_points - 1);
        curve.push_back({x.at(parameter), y.at(parameter)});
        step(i + 1);
    }
    return curve;
}

} // namespace nuv::grafwin
