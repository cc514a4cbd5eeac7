#include "grafmenu/plotprep/statistics/student_t.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nuv::grafmenu {
namespace {

constexpr int max_iterations = 1000;
/// Beyond this many degrees of freedom the distribution is the normal one, as far as a graph can show.
constexpr int most_degrees_of_freedom = 10000;
/// The quantile that stands for certainty, whose true value is infinite.
constexpr double certain_quantile = 100000;

double df_cap(int degrees_of_freedom) {
    return std::clamp(degrees_of_freedom, 1, most_degrees_of_freedom);
}

/// Evaluates 1 / (1 + d1 / (1 + d2 / (1 + ...))) from the front, as a product of the ratios of its convergents.
double beta_cont_fraction(double a, double b, double x) {
    double value = 1;
    double numerator_ratio = 1;
    double denominator_ratio = 0;
    const auto append = [&](double term) {
        constexpr double tiny = 1e-300;
        const auto nonzero = [&](double number) { return std::abs(number) < tiny ? tiny : number; };
        numerator_ratio = nonzero(1 + term / numerator_ratio);
        denominator_ratio = 1 / nonzero(1 + term * denominator_ratio);
        value *= numerator_ratio * denominator_ratio;
    };
    for (int m = 0; m < max_iterations; ++m) {
        const double before = value;
        append(-(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1)));
        append((m + 1) * (b - m - 1) * x / ((a + 2 * m + 1) * (a + 2 * m + 2)));
        if (std::abs(value - before) < 1e-13 * std::abs(value))
            break;
    }
    return 1 / value;
}

/// The regularised incomplete beta function. The fraction is taken on the side where it converges quickly.
double beta_incomplete(double a, double b, double x) {
    if (!(x > 0))
        return 0;
    if (x >= 1)
        return 1;
    const double front =
        std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x));
    if (x < (a + 1) / (a + b + 2))
        return front * beta_cont_fraction(a, b, x) / a;
    return 1 - front * beta_cont_fraction(b, a, 1 - x) / b;
}

double t_density(double t, double df) {
    return std::exp(std::lgamma((df + 1) / 2) - std::lgamma(df / 2) - (df + 1) / 2 * std::log1p(t * t / df)) /
           std::sqrt(df * std::numbers::pi);
}

/// The upper tail is convex right of 0, so Newton's steps from there rise to the root and need no bracket.
double t_with_upper_tail(double tail, int degrees_of_freedom) {
    double t = 0;
    for (int i = 0; i < max_iterations; ++i) {
        const double step = (prob_t_upper(t, degrees_of_freedom) - tail) / t_density(t, df_cap(degrees_of_freedom));
        if (!(step > 1e-9 * t) || !std::isfinite(step))
            break;
        t += step;
    }
    return t;
}

} // namespace

double prob_t_upper(double t, int degrees_of_freedom) {
    const double df = df_cap(degrees_of_freedom);
    return beta_incomplete(df / 2, 0.5, df / (df + t * t)) / 2;
}

double prob_t_quantile(double p, int degrees_of_freedom) {
    if (!(p > 0) || std::abs(p - 0.5) < 0.01)
        return 0;
    if (p >= 1)
        return certain_quantile;
    return p < 0.5 ? -t_with_upper_tail(p, degrees_of_freedom) : t_with_upper_tail(1 - p, degrees_of_freedom);
}

} // namespace nuv::grafmenu
