#include "auxiliary/surfcalc/surface_fit.hpp"

#include "auxiliary/surfcalc/spline_grid.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace nuv::auxiliary {
namespace {

using enum SurfaceMethod;
using Points = std::vector<SpacePoint>;
using Surface = std::function<double(double, double)>;

struct Unwatched : Progress {
    void stage(Stage) override {}
    void step(int) override {}
};

/// Sixty points strewn over the square from `low` to `low` + `width`.
Points strewn(const Surface& surface, double low, double width) {
    Points points;
    for (int i = 0; i < 60; ++i) {
        const double x = low + width * i / 59;
        const double y = low + width * std::fmod(i * 0.618034, 1);
        points.push_back({x, y, surface(x, y)});
    }
    return points;
}

std::optional<FittedSurface> fit(const Points& points, SurfaceMethod method, GridNodes nodes, double stiffness = 0.5) {
    Unwatched progress;
    return fit_surface_grid(points, {.method = method, .stiffness = stiffness, .nodes = nodes}, progress);
}

void expect_reproduced(const Surface& surface, SurfaceMethod method, double low, double width, double tolerance) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(method) << " from " << low << " over " << width);
    // Spline knots are nodes of this grid, which is not square.
    const GridNodes nodes{.x = {low, low + width, 10}, .y = {low, low + width, 4}};
    const auto fitted = fit(strewn(surface, low, width), method, nodes);
    ASSERT_TRUE(fitted);
    for (int ix = 0; ix < 10; ++ix)
        for (int iy = 0; iy < 4; ++iy)
            ASSERT_NEAR(fitted->heights.at(ix * 4 + iy), surface(low + width * ix / 9, low + width * iy / 3),
                        tolerance);
}

double plane(double x, double y) {
    return 1 + 2 * x + 3 * y;
}

double saddle(double x, double y) {
    return plane(x, y) + 0.5 * x * x - 0.25 * x * y - 0.125 * y * y;
}

TEST(SurfaceFit, ReproducesAPolynomialNearTheOriginAndFarFromIt) {
    for (const double low : {0.0, 1000.0}) {
        expect_reproduced(plane, LinearSmooth, low, 4, 1e-6);
        for (const SurfaceMethod method : {QuadraticSmooth, LeastSquares, NegativeExponential, SplineSmooth})
            expect_reproduced(saddle, method, low, 4, 1e-4);
    }
}

TEST(SurfaceFit, CoefficientsAreThoseOfTheRawCoordinates) {
    const Quadratic found = fit(strewn(saddle, 1000, 4), QuadraticSmooth, {{0, 1, 2}, {0, 1, 2}})->polynomial;
    EXPECT_NEAR(found.constant, 1, 1e-3);
    EXPECT_NEAR(found.x, 2, 1e-6);
    EXPECT_NEAR(found.y, 3, 1e-6);
    EXPECT_NEAR(found.xx, 0.5, 1e-9);
    EXPECT_NEAR(found.xy, -0.25, 1e-9);
    EXPECT_NEAR(found.yy, -0.125, 1e-9);
}

// The spacing of the points sets the decay of the weights, and so it depends on the unit: in units of 1e-5 it leaves
// some nodes no weight but in the nearest point. A slower decay for the whole surface then gives every node enough.
TEST(SurfaceFit, ExponentialWeightsFitDataOfAnyUnitAndCountRepeatedPointsOnce) {
    for (const double unit : {1e-5, 1e5}) {
        const auto scaled_saddle = [unit](double x, double y) { return saddle(x * unit, y * unit); };
        expect_reproduced(scaled_saddle, NegativeExponential, 0, 4 / unit, 1e-4);
    }

    Points twice;
    for (const SpacePoint& point : strewn(saddle, 0, 4))
        twice.insert(twice.end(), 2, point);
    EXPECT_NEAR(fit(twice, NegativeExponential, {{0, 4, 2}, {0, 4, 2}}).value().heights[3], saddle(4, 4), 1e-4);
}

// The references are exact solutions of the weighted normal equations in raw coordinates, computed apart from this
// code.
TEST(SurfaceFit, LocalFitsWeighThePointsAsDefined) {
    const Points points = strewn([](double x, double y) { return std::sin(x) * std::cos(y); }, 0, 4);
    const GridNodes nodes{.x = {1, 3, 2}, .y = {0.5, 2, 2}};
    EXPECT_NEAR(fit(points, LeastSquares, nodes, 0.5)->heights[0], 0.4432812897, 1e-8);
    EXPECT_NEAR(fit(points, LeastSquares, nodes, 0)->heights[3], -0.0735389087, 1e-8);
    // Here the decay of the points' spacing, 2.0203068572, fits every node.
    const Heights exponential = fit(points, NegativeExponential, nodes, 0.25).value().heights;
    const double exponential_references[] = {0.7249732623, -0.3469104037, 0.1300887953, -0.0609189173};
    for (std::size_t node = 0; node < exponential.size(); ++node)
        EXPECT_NEAR(exponential.at(node), exponential_references[node], 1e-8) << node;
}

TEST(SurfaceFit, PointsThatDoNotSpreadGiveNoSurface) {
    const GridNodes nodes{.x = {0, 4, 5}, .y = {0, 4, 5}};
    Points on_a_line = strewn(plane, 0, 4);
    for (SpacePoint& point : on_a_line)
        point.y = static_cast<float>(0.1 * point.x + 0.3);
    const Points three{{0, 0, 1}, {1, 0, 2}, {0, 1, 3}};
    for (const SurfaceMethod method :
         {LinearSmooth, QuadraticSmooth, LeastSquares, NegativeExponential, SplineSmooth}) {
        EXPECT_FALSE(fit(on_a_line, method, nodes));
        EXPECT_FALSE(fit(Points(20, {0.1, 0.7, 3}), method, nodes));
        EXPECT_EQ(fit(three, method, nodes).has_value(), method == LinearSmooth);
    }
}

// The natural spline through 0, 1, 1, 0 has the second derivative -6/5 at its inner knots, and so the value 0.575 in
// the middle of an outer interval and 1.15 in the middle of the inner one. 0, 2, 3, 3 is the same plus a straight line.
TEST(SurfaceFit, TheSplineIsNaturalInBothDirections) {
    Heights coarse;
    for (const double along_x : {0, 1, 1, 0})
        for (const double along_y : {0, 2, 3, 3})
            coarse.push_back(along_x * along_y);
    Unwatched progress;
    const Heights fine = spline_grid(coarse, 4, {.x = {0, 1, 7}, .y = {0, 1, 7}}, progress);
    EXPECT_NEAR(fine[1 * 7 + 2], 0.575 * 2, 1e-12);
    EXPECT_NEAR(fine[3 * 7 + 3], 1.15 * (1.5 + 1.15), 1e-12);
    EXPECT_NEAR(fine[4 * 7 + 6], 3, 1e-12);
}

} // namespace
} // namespace nuv::auxiliary
