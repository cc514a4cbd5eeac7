#pragma once

#include "grafwin/render/fit/regression.hpp"

#include <functional>

namespace nuv::grafwin {

/// From the constant upwards.
using Coefficients = std::array<double, 6>;

/// A polynomial in (x - centre) / unit, which keeps the fit well conditioned far from zero.
struct Polynomial {
    Coefficients coefficients{};
    double centre = 0, unit = 1;

    double at(double x) const;
    /// The coefficients of the powers of x itself.
    Coefficients in_raw_units() const;
};

struct PolynomialOptions {
    int degree;
    double centre, unit;
    /// The weight of a point by its distance from the centre; all alike when empty.
    std::function<double(double)> weight{};
    /// Is told how many points are summed up so far. It may throw.
    std::function<void(int)> on_point{};
};

/// The weighted least-squares polynomial; nothing when the points do not determine it.
std::optional<Polynomial> fit_polynomial(FitPoints points, const PolynomialOptions& options);

} // namespace nuv::grafwin
