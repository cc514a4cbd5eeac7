#include "auxiliary/surfcalc/surface_fit.hpp"

#include "auxiliary/surfcalc/spline_grid.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nuv::auxiliary {
namespace {

using Points = std::span<const SpacePoint>;

constexpr double infinity = std::numeric_limits<double>::infinity();

double squared_distance(const SpacePoint& point, double x, double y) {
    return (point.x - x) * (point.x - x) + (point.y - y) * (point.y - y);
}

/// Of the rectangle that holds the points.
double squared_diagonal(Points points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &SpacePoint::x);
    const auto [front, back] = std::ranges::minmax(points, {}, &SpacePoint::y);
    return std::pow(right.x - left.x, 2) + std::pow(back.y - front.y, 2);
}

/// Whether a second point at the same place counts as a neighbour.
enum class Twins { Count, Ignore };

/// The mean squared distance to the nearest neighbour, judged from about nine of the points.
double squared_spacing(Points points, Twins twins) {
    const std::size_t stride = std::max<std::size_t>(1, points.size() / 9);
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); i += stride) {
        double nearest = infinity;
        for (const SpacePoint& other : points) {
            const double distance = squared_distance(other, points[i].x, points[i].y);
            if (&other != &points[i] && (distance > 0 || twins == Twins::Count))
                nearest = std::min(nearest, distance);
        }
        sum += nearest;
    }
    const std::size_t whole_strides = points.size() / stride;
    return sum / static_cast<double>(whole_strides);
}

/// Fits a quadratic of its own at each place, in which the near points count most.
class LocalFits {
public:
    LocalFits(Points points, double stiffness)
        : points_(points.begin(), points.end()), squared_diagonal_(squared_diagonal(points)),
          softening_((10 * std::pow(stiffness, 4) + 0.01) * squared_diagonal_) {}

    /// With weights that fall with the fourth power of the distance.
    std::optional<Heights> distance_weighted(const GridNodes& nodes, Progress& progress, int percent = 100) {
        const auto height = [&](double x, double y) {
            for (SpacePoint& point : points_) {
                const double nearness = softening_ / (softening_ + squared_distance(point, x, y));
                point.weight = nearness * nearness;
            }
            return fitted_height(x, y);
        };
        return heights_at(nodes, height, progress, percent);
    }

    /// With weights that fall exponentially, at a rate that the spacing of the points sets. That rate depends on the
    /// data's unit: beyond a few units it leaves a node so little weight in all points but the nearest that its
    /// quadratic cannot be fitted. It is then halved for the whole surface until every node has weight enough to fit
    /// one, for as long as halving still spreads the weights over the points. Where the first rate fits every node, the
    /// surface is that of the first rate.
    std::optional<Heights> exponentially_weighted(const GridNodes& nodes, Progress& progress) {
        // Where every point has a twin, the spacing is that of the places that the points take.
        const double spacing = squared_spacing(points_, Twins::Count);
        const double spacing_decay = 1 / std::sqrt(spacing > 0 ? spacing : squared_spacing(points_, Twins::Ignore));
        // Below this the exponential factors of any two points within the points' rectangle differ by a thousandth
        // at most, and halving changes nothing that matters.
        const double slowest_decay = 1e-3 / squared_diagonal_;
        for (double decay = spacing_decay;; decay /= 2) {
            const auto height = [&](double x, double y) {
                weigh_exponentially(x, y, decay);
                return fitted_height(x, y);
            };
            std::optional<Heights> heights = heights_at(nodes, height, progress);
            if (heights || !(decay / 2 >= slowest_decay))
                return heights;
        }
    }

private:
    /// exp(-decay d²) / (softening + d²) for a point at the squared distance d², divided by the weight of the nearest
    /// point. Only the ratios of the weights matter, and so they cannot all underflow.
    void weigh_exponentially(double x, double y, double decay) {
        double nearest = infinity;
        for (const SpacePoint& point : points_)
            nearest = std::min(nearest, squared_distance(point, x, y));
        for (SpacePoint& point : points_) {
            const double distance = squared_distance(point, x, y);
            point.weight = std::exp(-decay * (distance - nearest)) * (softening_ + nearest) / (softening_ + distance);
        }
    }

    std::optional<double> fitted_height(double x, double y) const {
        const auto fit = local_quadratic_fit(points_, Shape::Quadratic);
        return fit ? std::optional(fit->at(x, y)) : std::nullopt;
    }

    std::vector<SpacePoint> points_;
    double squared_diagonal_;
    double softening_; ///< The squared distance within which the weights hardly fall.
};

std::optional<Heights> spline_smooth(LocalFits& fits, const GridNodes& nodes, Progress& progress) {
    constexpr int side = 10;
    constexpr int percent_for_fits = 80;
    GridNodes knots = nodes;
    knots.x.count = knots.y.count = side;
    const std::optional<Heights> coarse = fits.distance_weighted(knots, progress, percent_for_fits);
    if (!coarse)
        return std::nullopt;
    progress.stage({.steps = nodes.x.count, .percent = 100 - percent_for_fits});
    return spline_grid(*coarse, side, nodes, progress);
}

std::optional<Heights> local_surface(Points points, const SurfaceRecipe& recipe, Progress& progress) {
    LocalFits fits(points, recipe.stiffness);
    switch (recipe.method) {
    case SurfaceMethod::NegativeExponential: return fits.exponentially_weighted(recipe.nodes, progress);
    case SurfaceMethod::SplineSmooth: return spline_smooth(fits, recipe.nodes, progress);
    default: return fits.distance_weighted(recipe.nodes, progress);
    }
}

} // namespace

std::optional<FittedSurface> fit_surface_grid(Points points, const SurfaceRecipe& recipe, Progress& progress) {
    if (recipe.method > SurfaceMethod::QuadraticSmooth) {
        const std::optional<Heights> heights = local_surface(points, recipe, progress);
        return heights ? std::optional(FittedSurface{.heights = *heights}) : std::nullopt;
    }
    const auto whole =
        local_quadratic_fit(points, recipe.method == SurfaceMethod::LinearSmooth ? Shape::Plane : Shape::Quadratic);
    if (!whole)
        return std::nullopt;
    const auto height = [&](double x, double y) { return whole->at(x, y); };
    return FittedSurface{.heights = *heights_at(recipe.nodes, height, progress), .polynomial = whole->expanded()};
}

} // namespace nuv::auxiliary
