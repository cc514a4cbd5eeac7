/*
 * Fits a polynomial in a shifted and scaled x by adding up one weighted equation per point, and
 * evaluates it or rewrites it in powers of plain x. The coefficients only have meaning together
 * with the centre and unit stored beside them.
 */
#include "grafwin/render/fit/polynomial.hpp"

#include "common/math/normal_equations.hpp"

namespace nuv::grafwin {

double Polynomial::at(double x) const {
    double sum = 0;
    for (std::size_t term = coefficients.size(); term-- > 0;)
        sum = sum * (x - centre) / unit + coefficients[term];
    return sum;
}

Coefficients Polynomial::in_raw_units() const {
    // Horner's rule, carried out on polynomials.
    Coefficients raw{};
    // Each pass multiplies raw by (x - centre) / unit and adds a coefficient. Powers go downwards
    // because raw[power] needs the old raw[power - 1]. With centre 2, unit 1 and coefficients 1
    // and 3, raw goes from 3 to -5 + 3x.
    for (std::size_t term = coefficients.size(); term-- > 0;) {
        for (std::size_t power = raw.size() - 1; power > 0; --power)
            raw[power] = (raw[power - 1] - centre * raw[power]) / unit;
        raw[0] = coefficients[term] - centre * raw[0] / unit;
    }
    return raw;
}

std::optional<Polynomial> fit_polynomial(FitPoints points, const PolynomialOptions& options) {
    NormalEquations equations(options.degree + 1);
    int done = 0;
    for (const RealPoint point : points) {
        if (options.on_point)
            options.on_point(++done);
        // The weight function gets this distance as it is, not divided by the unit.
        const double distance = point.x - options.centre;
        NormalEquations::Terms powers{1};
        for (int power = 1; power <= options.degree; ++power)
            powers[power] = powers[power - 1] * distance / options.unit;
        equations.add(powers, point.y, options.weight ? options.weight(distance) : 1);
    }
    const auto solution = equations.solve();
    if (!solution)
        return std::nullopt;
    return Polynomial{*solution, options.centre, options.unit};
}

} // namespace nuv::grafwin
