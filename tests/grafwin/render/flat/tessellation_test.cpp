#include "grafwin/render/flat/plots/tessellation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace nuv::grafwin {
namespace {

using Points = std::vector<RealPoint>;

constexpr DataWindow ten_by_ten{{0, 0}, {10, 10}};

double distance(RealPoint a, RealPoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Points scattered(int count, DataWindow window) {
    std::mt19937 random(7);
    const auto between = [&](double low, double high) { return std::lerp(low, high, random() / 0x1p32); };
    Points points;
    for (int i = 0; i < count; ++i)
        points.push_back({between(window.low.x, window.high.x), between(window.low.y, window.high.y)});
    return points;
}

Points on_a_circle(int count) {
    Points points;
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        points.push_back({5 + 3 * std::cos(angle), 5 + 3 * std::sin(angle)});
    }
    return points;
}

Points lattice(int side) {
    Points points;
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            points.push_back({10.0 * x / (side - 1), 10.0 * y / (side - 1)});
    return points;
}

bool has_length(const VoronoiEdge& edge) {
    return edge.from.x != edge.to.x || edge.from.y != edge.to.y;
}

/// The edges between two regions that have a length.
int inner_edge_count(const Points& points) {
    return static_cast<int>(std::ranges::count_if(voronoi_edges(points, ten_by_ten), [](const VoronoiEdge& edge) {
        return edge.neighbour.has_value() && has_length(edge);
    }));
}

std::vector<VoronoiEdge> point_edges(const Points& points) {
    std::vector<VoronoiEdge> points_only;
    std::ranges::copy_if(voronoi_edges(points, ten_by_ten), std::back_inserter(points_only),
                         [](const VoronoiEdge& edge) { return !has_length(edge); });
    return points_only;
}

/// Checks the definition: both ends of an edge are as far from its site as from its neighbour, and no point is nearer.
/// The triangles between the edges and their sites then fill the window only if no edge is missing or given twice.
void expect_tessellation(const Points& points, DataWindow window, std::size_t regions) {
    const double tolerance = 1e-8 * distance(window.low, window.high);
    std::map<std::pair<double, double>, double> areas;
    for (const auto& [from, to, site, neighbour] : voronoi_edges(points, window)) {
        for (const RealPoint end : {from, to}) {
            double nearest = distance(end, site);
            for (const RealPoint point : points)
                nearest = std::min(nearest, distance(end, point));
            ASSERT_NEAR(distance(end, site), nearest, tolerance);
            ASSERT_NEAR(distance(end, neighbour.value_or(site)), nearest, tolerance);
        }
        const double area = ((from.x - site.x) * (to.y - site.y) - (from.y - site.y) * (to.x - site.x)) / 2;
        areas[{site.x, site.y}] += area;
        if (neighbour)
            areas[{neighbour->x, neighbour->y}] += area;
    }
    double total = 0;
    for (const auto& [site, area] : areas)
        total += area;
    EXPECT_EQ(areas.size(), regions);
    EXPECT_NEAR(total / (window.high.x - window.low.x) / (window.high.y - window.low.y), 1, 1e-7);
}

TEST(Voronoi, EdgesLieMidwayBetweenTheirSitesAtAnyScale) {
    for (const DataWindow window :
         {ten_by_ten, DataWindow{{0, 0}, {1e-20, 2e-20}}, DataWindow{{-3e30, 0}, {3e30, 1e30}},
          DataWindow{{1e6, 1e6}, {1e6 + 1, 1e6 + 1}}, DataWindow{{0, 0}, {1000, 1}}}) {
        SCOPED_TRACE(window.high.x);
        expect_tessellation(scattered(200, window), window, 200);
    }
}

TEST(Voronoi, EveryPointOfALongSeriesGetsItsRegion) {
    expect_tessellation(scattered(1000, ten_by_ten), ten_by_ten, 1000);
}

TEST(Voronoi, SitesOnALineGiveBands) {
    for (const Points& line :
         {Points{{1, 5}, {9, 5}, {4, 5}}, Points{{2, 0}, {2, 10}, {2, 3}}, Points{{0, 0}, {10, 10}, {0.3, 0.3}}}) {
        expect_tessellation(line, ten_by_ten, 3);
        EXPECT_EQ(inner_edge_count(line), 2);
    }
}

TEST(Voronoi, SitesOnACircleMeetInOneVertex) {
    expect_tessellation(on_a_circle(100), ten_by_ten, 100);
    EXPECT_EQ(inner_edge_count(on_a_circle(100)), 100);
    expect_tessellation(lattice(8), ten_by_ten, 64);
    EXPECT_EQ(inner_edge_count(lattice(8)), 2 * 8 * 7);
}

TEST(Voronoi, RegionsThatTouchInOnePointShareAnEdgeOfNoLengthThere) {
    // The regions of a square's opposite corners touch at its centre.
    const Points square{{3, 3}, {7, 3}, {7, 7}, {3, 7}};
    const std::vector<VoronoiEdge> touching = point_edges(square);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_NEAR(touching[0].from.x, 5, 1e-12);
    EXPECT_NEAR(touching[0].from.y, 5, 1e-12);
    ASSERT_TRUE(touching[0].neighbour);
    EXPECT_NEAR(distance(touching[0].site, *touching[0].neighbour), distance({3, 3}, {7, 7}), 1e-12);
    EXPECT_EQ(inner_edge_count(square), 4);

    // Each square of a lattice has one. Round a vertex of k regions, the sites are parted as if they were moved off
    // their circle a little: by k - 3 edges, none of them between neighbours.
    EXPECT_EQ(point_edges(lattice(8)).size(), 7u * 7u);
    const Points circle = on_a_circle(100);
    const std::vector<VoronoiEdge> at_centre = point_edges(circle);
    EXPECT_EQ(at_centre.size(), 97u);
    for (const VoronoiEdge& edge : at_centre) {
        EXPECT_NEAR(distance(edge.from, {5, 5}), 0, 1e-9);
        EXPECT_GT(distance(edge.site, edge.neighbour.value()), distance(circle[0], circle[1]) * 1.5);
    }

    // Sites of which no four lie on one circle, and sites on a line.
    EXPECT_TRUE(point_edges(scattered(1000, ten_by_ten)).empty());
    EXPECT_TRUE(point_edges({{1, 5}, {9, 5}, {4, 5}, {6, 5}}).empty());
}

TEST(Voronoi, TwinsAndPointsOutsideTheWindowHaveNoRegion) {
    EXPECT_TRUE(voronoi_edges(Points{{11, 5}, {5, -1}}, ten_by_ten).empty());
    EXPECT_EQ(voronoi_edges(Points{{3, 3}, {3, 3}, {3 + 1e-6, 3}, {11, 5}}, ten_by_ten).size(), 4u);
    expect_tessellation({{3, 3}, {7, 4}, {3, 3}, {7, 4}}, ten_by_ten, 2);
}

} // namespace
} // namespace nuv::grafwin
