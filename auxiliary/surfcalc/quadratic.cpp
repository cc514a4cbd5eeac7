/*
 * Fits a plane or a quadratic to weighted points by least squares and evaluates the result.
 * local_quadratic_fit moves the origin to the weighted mean of the points, builds and scales the
 * normal equations, and has them factored and solved. The polynomial stays relative to that centre
 * until expanded rewrites it for plain x and y.
 */
#include "auxiliary/surfcalc/quadratic.hpp"

#include "auxiliary/surfcalc/symmetric_solve.hpp"

#include <cmath>

namespace nuv::auxiliary {

double CentredQuadratic::at(double x, double y) const {
    const double u = x - centre_x;
    const double v = y - centre_y;
    return terms.constant + u * (terms.x + terms.xx * u + terms.xy * v) + v * (terms.y + terms.yy * v);
}

// The constant is the value at the origin, and the second-order terms do not change. With xx = 1
// and centre_x = 3 alone, (x - 3)² gives constant 9, x = -6 and xx = 1.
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
    // Written as a negation so that a NaN total is refused as well as zero, which is what an empty
    // set gives.
    if (!(total > 0))
        return std::nullopt;
    const double centre_x = x_sum / total;
    const double centre_y = y_sum / total;

    // The weighted normal equations of the terms.
    SymmetricSystem system{.size = static_cast<int>(shape)};
    SymmetricSystem::Vector right{};
    for (const SpacePoint& point : points) {
        const double u = point.x - centre_x;
        const double v = point.y - centre_y;
        const SymmetricSystem::Vector terms = {1, u, v, u * u, u * v, v * v};
        // Only the upper triangle is filled, as the matrix is symmetric. A plane uses just the
        // first three terms, and the rest of `right` stays 0.
        for (int row = 0; row < system.size; ++row) {
            const double weighted = point.weight * terms[row];
            right[row] += weighted * point.z;
            for (int column = row; column < system.size; ++column)
                system.matrix[row][column] += weighted * terms[column];
        }
    }

    // Each term is scaled to a sum of squares of 1, so that a pivot is small only where the terms depend on each other.
    SymmetricSystem::Vector scale{};
    for (int row = 0; row < system.size; ++row) {
        if (!(system.matrix[row][row] > 0))
            return std::nullopt;
        scale[row] = 1 / std::sqrt(system.matrix[row][row]);
    }
    for (int row = 0; row < system.size; ++row) {
        right[row] *= scale[row];
        for (int column = row; column < system.size; ++column)
            system.matrix[row][column] *= scale[row] * scale[column];
    }

    PivotRows pivots{};
    if (!sym_indef_factor(system, pivots))
        return std::nullopt;
    sym_indef_solve(system, pivots, right);
    // The solution belongs to the scaled terms, so the same factors bring it back to the real
    // ones.
    for (int row = 0; row < system.size; ++row)
        right[row] *= scale[row];
    const auto [constant, x, y, xx, xy, yy] = right;
    return CentredQuadratic{.terms = {constant, x, y, xx, xy, yy}, .centre_x = centre_x, .centre_y = centre_y};
}

} // namespace nuv::auxiliary
