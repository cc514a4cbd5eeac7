#include "auxiliary/surfcalc/quadratic.hpp"

#include "common/math/normal_equations.hpp"

namespace nuv::auxiliary {

double CentredQuadratic::at(double x, double y) const {
    const double u = x - centre_x;
    const double v = y - centre_y;
    return terms.constant + u * (terms.x + terms.xx * u + terms.xy * v) + v * (terms.y + terms.yy * v);
}

Quadratic CentredQuadratic::expanded() const {
    Quadratic plain = terms;
    plain.constant = at(0, 0);
    plain.x -= 2 * terms.xx * centre_x + terms.xy * centre_y;
    plain.y -= 2 * terms.yy * centre_y + terms.xy * centre_x;
    return plain;
}

std::optional<CentredQuadratic> local_quadratic_fit(std::span<const SpacePoint> points, Shape shape) {
    double total = 0;
    double x_sum = 0;
    double y_sum = 0;
    for (const SpacePoint& point : points) {
        total += point.weight;
        x_sum += point.weight * point.x;
        y_sum += point.weight * point.y;
    }
    if (!(total > 0))
        return std::nullopt;
    const double centre_x = x_sum / total;
    const double centre_y = y_sum / total;

    NormalEquations equations(static_cast<int>(shape));
    for (const SpacePoint& point : points) {
        const double u = point.x - centre_x;
        const double v = point.y - centre_y;
        equations.add({1, u, v, u * u, u * v, v * v}, point.z, point.weight);
    }
    const auto solution = equations.solve();
    if (!solution)
        return std::nullopt;
    const auto [constant, x, y, xx, xy, yy] = *solution;
    return CentredQuadratic{.terms = {constant, x, y, xx, xy, yy}, .centre_x = centre_x, .centre_y = centre_y};
}

} // namespace nuv::auxiliary
