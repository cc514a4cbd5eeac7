/*
 * Fits a curve to data points and returns it as points to draw. `fit_curve` picks the method. The
 * logarithmic and exponential fits take logarithms of the data and then share the straight-line
 * fit, while the smoothing fits run a small polynomial fit at each sample. Apart from the spline,
 * the methods end in `sample_function`, which evaluates the curve at even steps of x and moves the
 * progress bar. A fit that fails gives a curve without points, in some cases with an error number.
 */
#include "grafwin/render/fit/curve_fit.hpp"

#include "common/formula/formula.hpp"
#include "grafwin/render/fit/spline.hpp"

#include <cmath>

namespace nuv::grafwin {
namespace {

// Stands as y where a curve has no value, so that the sample keeps its place among the others.
constexpr double no_value = std::numeric_limits<double>::quiet_NaN();

// Needs at least one point; both callers compare the number of points with the degree first.
Interval fit_data_range(FitPoints points) {
    const auto [least, most] = std::ranges::minmax(points, {}, &RealPoint::x);
    return {least.x, most.x};
}

/// The part of the axis that lies no further beyond the data than so many of their ranges.
Interval near_data(Interval axis, Interval data, double overhang) {
    // An infinite overhang is dealt with apart, because infinity times a data range of 0 is not a
    // number.
    if (std::isinf(overhang))
        return axis;
    // Data from 10 to 20 with an overhang of 0.5 allow 5..25; an axis of 0..18 cuts that to 5..18.
    const double margin = overhang * data.length();
    return {std::max(axis.low, data.low - margin), std::min(axis.high, data.high + margin)};
}

FittedCurve linear_curve(FitPoints points, const FitSetting& setting) {
    const auto line = fit_linear(points);
    if (!line)
        return {};
    return {.points = sample_function([&](double x) { return line->at(x); }, setting.x, setting),
            .parameters = {line->a, line->b}};
}

FittedCurve fit_logarithmic(FitPoints points, FitLogBase base, const FitSetting& setting) {
    const auto logarithm = [=](double x) { return base == FitLogBase::Natural ? std::log(x) : std::log10(x); };
    std::vector<RealPoint> straightened;
    // Starts without any length at the right end of the axis. The low end then moves to the
    // smallest positive x, as the logarithm has no value at 0 or below: x values of -1, 2 and 5 on
    // an axis up to 10 give 2..10.
    Interval drawn{setting.x.high, setting.x.high};
    for (const RealPoint point : points)
        if (point.x > 0) {
            straightened.push_back({logarithm(point.x), point.y});
            drawn.low = std::min(drawn.low, point.x);
        }
    const auto line = fit_linear(straightened);
    if (!line)
        return {};
    return {.points = sample_function([&](double x) { return line->at(logarithm(x)); }, drawn, setting),
            .parameters = {line->a, line->b}};
}

// Points with y of 0 or less have no logarithm and are left out. The line is fitted to ln y, so
// ratios between values count, not their differences.
FittedCurve fit_exponential(FitPoints points, const FitSetting& setting) {
    std::vector<RealPoint> straightened;
    for (const RealPoint point : points)
        if (point.y > 0)
            straightened.push_back({point.x, std::log(point.y)});
    const auto line = fit_linear(straightened);
    if (!line)
        return {};
    // ln y = a + b * x is the same as y = exp(a) * exp(b * x), so a is converted back and b is
    // kept.
    return {.points = sample_function([&](double x) { return std::exp(line->at(x)); }, setting.x, setting),
            .parameters = {std::exp(line->a), line->b}};
}

FittedCurve polynomial_curve(FitPoints points, int degree, const FitSetting& setting) {
    // A polynomial has one coefficient more than its degree, so degree 3 needs 4 points.
    if (std::ssize(points) <= degree)
        return {ErrorNumber::FitTooFew};
    const Interval data = fit_data_range(points);
    // Measured from the middle in units of the range, x values of 1990 to 2010 become -0.5 to 0.5,
    // which keeps their powers small.
    PolynomialOptions options{.degree = degree, .centre = (data.low + data.high) / 2, .unit = data.length()};
    if (setting.progress) {
        setting.progress->box(static_cast<int>(points.size()), 100);
        // A break thrown here ends the fit midway.
        options.on_point = [&](int done) { setting.progress->check_abort(done); };
    }
    const auto polynomial = fit_polynomial(points, options);
    if (!polynomial)
        return {ErrorNumber::FitImpossible};
    const Interval drawn = near_data(setting.x, data, setting.polynomial_overhang);
    return {.points = sample_function([&](double x) { return polynomial->at(x); }, drawn, setting),
            .parameters = polynomial->in_raw_units()};
}

/// At most so many points, one for each equal share of those stored. Where fewer are fitted than stored, as when some
/// lie outside the window, the shares run past the last of them and fewer are taken.
std::vector<RealPoint> fit_read_sampled(FitPoints points, int sample_size, std::optional<int> stored_count) {
    const int stored = stored_count.value_or(static_cast<int>(points.size()));
    if (stored <= sample_size)
        return {points.begin(), points.end()};
    std::vector<RealPoint> sample;
    // The size may be 0 or negative, in which case the loop does not run and the sample stays
    // empty. Without the `max`, a negative size would turn into a huge unsigned one.
    sample.reserve(std::max(sample_size, 0));
    const double ratio = static_cast<double>(stored) / sample_size;
    for (int i = 0; i < sample_size; ++i) {
        // With 100 stored and 40 wanted, the ratio is 2.5 and the indices are 0, 3, 5, 8, 10 and
        // so on. If just 10 of them are fitted, index 10 ends the loop after four points.
        const auto taken = static_cast<std::size_t>(i * ratio + 0.5);
        if (taken >= points.size())
            break;
        sample.push_back(points[taken]);
    }
    return sample;
}

/// The weight that a smoothing fit gives a point at a distance.
double smoothing_weight(const FitChoice& choice, double distance, double reach, double point_count) {
    // The fourth power makes low settings fine: with a reach of 1, a smoothing of 0 gives 0.01,
    // 0.5 gives 0.635 and 1 gives 10.01. The added 0.01 keeps the weight finite at a distance of
    // 0.
    const double stiffness = (10 * std::pow(choice.smoothing, 4) + 0.01) * reach;
    const double squared = distance * distance;
    // With a stiffness of 0.01, a point at distance 0 weighs 10000 and one at 0.1 weighs 2500. A
    // large stiffness evens the weights out, and the curve gets smoother.
    if (choice.type == FitType::LeastSquares)
        return 1 / ((squared + stiffness) * (squared + stiffness));
    // A distance of 0.5 has a logarithm of -0.3, rounded up to 0, which gives 0.25 / 10^4 =
    // 0.000025.
    const double damped = distance == 0 ? 0 : squared / std::pow(10, 4 - std::ceil(std::log10(std::abs(distance))));
    // The exponent grows with the square of the number of points, so a larger sample makes the fit
    // more local.
    return std::exp(-damped * 4 * point_count * point_count / (reach * reach)) / (stiffness + damped);
}

/// At each x, the value of a quadratic fitted to the points by their distance from it.
FittedCurve smoothed_curve(FitPoints all_points, const FitChoice& choice, const FitSetting& setting) {
    constexpr int degree = 2;
    // A whole fit over these points runs for each sample of the curve, so the sample size governs
    // the time taken.
    const std::vector<RealPoint> points = fit_read_sampled(all_points, choice.sample_size, setting.stored_count);
    if (std::ssize(points) <= degree)
        return {ErrorNumber::FitTooFew};
    const Interval data = fit_data_range(points);
    // Distances are divided by this unit, so a smoothing setting does not depend on the scale of
    // x.
    const double unit = setting.weight_unit.value_or(data.length());
    const auto weight = [&](double distance) {
        return smoothing_weight(choice, distance / unit, setting.weight_reach, static_cast<double>(points.size()));
    };
    const auto local_value = [&](double x) {
        const auto local =
            fit_polynomial(points, {.degree = degree, .centre = x, .unit = data.length(), .weight = weight});
        // A fit that fails at one x leaves a gap there and does not end the curve; it is an error
        // when every x fails.
        return local ? local->at(x) : no_value;
    };
    FittedCurve curve{
        .points = sample_function(local_value, near_data(setting.x, data, setting.smoothing_overhang), setting)};
    if (std::ranges::all_of(curve.points, [](RealPoint point) { return std::isnan(point.y); }))
        return {ErrorNumber::FitImpossible};
    return curve;
}

// The data play no part here. A formula that cannot be read gives a curve without points, and an x
// where it has no value gives a gap.
FittedCurve custom_curve(std::string_view text, const FitSetting& setting) {
    const Formula formula(text, FormulaVariables::X);
    if (formula.error())
        return {};
    const auto value = [&](double x) -> double { return formula.evaluate(x).value_or(no_value); };
    return {.points = sample_function(value, setting.x, setting)};
}

} // namespace

FittedCurve fit_curve(FitPoints points, const FitChoice& choice, const FitSetting& setting) {
    switch (choice.type) {
    case FitType::Linear: return linear_curve(points, setting);
    case FitType::Logarithmic: return fit_logarithmic(points, choice.log_base, setting);
    case FitType::Exponential: return fit_exponential(points, setting);
    case FitType::Spline:
        // The spline makes its own points and looks after the progress itself, so
        // `sample_function` is not used.
        return {.points = fit_parametric_spline(fit_read_sampled(points, choice.sample_size, setting.stored_count),
                                                setting.spline_units, setting.progress)};
    case FitType::Polynomial: return polynomial_curve(points, choice.degree, setting);
    case FitType::LeastSquares:
    case FitType::ExpSmoothing: return smoothed_curve(points, choice, setting);
    case FitType::Custom: return custom_curve(choice.formula, setting);
    case FitType::Off: break;
    }
    return {};
}

std::vector<RealPoint> sample_function(const std::function<double(double)>& function, Interval x,
                                       const FitSetting& setting) {
    // The bar moves between the samples, and goes once the last is taken.
    if (setting.progress) {
        // Starts the bar afresh, also after a polynomial fit has filled it.
        setting.progress->open();
        setting.progress->box(curve_steps - 1, 100);
    }
    std::vector<RealPoint> points;
    // Both ends are included, which makes `curve_steps` + 1 points.
    for (int i = 0; i <= curve_steps; ++i) {
        const double at = std::lerp(x.low, x.high, static_cast<double>(i) / curve_steps);
        points.push_back({at, function(at)});
        // The first and last samples are not reported, which leaves the `curve_steps` - 1 steps
        // announced to the bar.
        if (setting.progress && i > 0 && i < curve_steps)
            setting.progress->check_abort(i);
    }
    if (setting.progress)
        setting.progress->close();
    return points;
}

} // namespace nuv::grafwin
