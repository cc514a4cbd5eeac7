#pragma once

#include <optional>
#include <span>

namespace nuv::auxiliary {

/// A point that a surface is fitted to.
struct SpacePoint {
    double x, y, z;
    double weight = 1;
};

/// The coefficients of a polynomial in x and y, by the terms that they multiply.
struct Quadratic {
    double constant = 0, x = 0, y = 0, xx = 0, xy = 0, yy = 0;
};

/// A polynomial in the distances from a centre, which keeps its digits where the data lie far from the origin.
struct CentredQuadratic {
    Quadratic terms;
    double centre_x, centre_y;

    double at(double x, double y) const;
    /// The same polynomial in x and y themselves.
    Quadratic expanded() const;
};

/// What is fitted; the value is its number of terms.
enum class Shape { Plane = 3, Quadratic = 6 };

/// The weighted least-squares polynomial; nothing when the points are too few or do not spread in both directions.
std::optional<CentredQuadratic> local_quadratic_fit(std::span<const SpacePoint> points, Shape shape);

} // namespace nuv::auxiliary
