/*
 * Traces contour lines through a height grid and picks colours for bands of height. levels_within
 * lists the levels in rising order, which the binary search in cut_triangle needs. Each complete
 * cell is cut as two triangles, along the diagonal on which HeightGrid::interpolate also folds.
 * Shading is separate and divides the graph's stored Z range into bands.
 */
#include "grafwin/render/space/geometry/contours.hpp"

#include <algorithm>

namespace nuv::grafwin {
namespace {

constexpr double most_levels = 500;

/// The levels that a grid's heights span, in rising order.
std::vector<double> levels_within(const HeightGrid& grid, ContourLevels levels) {
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const double height : grid.heights) {
        // std::fmin and std::fmax pass over a NaN, so missing heights do not spoil the range.
        low = std::fmin(low, height);
        high = std::fmax(high, height);
    }
    const double steps = (high - low) / levels.step;
    const double first = levels.start + std::floor((low - levels.start) / levels.step) * levels.step;
    // Written as a negation so that a NaN, as from 0 / 0 with a zero step, also ends here. A flat
    // grid has no steps and so no lines.
    if (!(levels.step > 0 && steps > 0 && steps <= most_levels && std::isfinite(first)))
        return {};

    std::vector<double> heights;
    // Goes one beyond the steps, because first may lie almost a step under low: heights 19 to 31
    // with step 10 from 0 give 1.2 steps, yet both 20 and 30 are needed.
    for (int level = 1; level <= steps + 1; ++level)
        heights.push_back(first + level * levels.step);
    return heights;
}

RealPoint crossing(Vec3 below, Vec3 above, double level) {
    const Vec3 point = below + (level - below.z) / (above.z - below.z) * (above - below);
    return {point.x, point.y};
}

/// A level that runs exactly along an edge belongs to the triangle below it, so it is neither lost nor drawn twice.
void cut_triangle(std::array<Vec3, 3> corners, std::span<const double> levels, std::vector<ContourSegment>& segments) {
    std::ranges::sort(corners, {}, &Vec3::z);
    const auto [low, middle, high] = corners;
    // Starting strictly above the lowest corner keeps the divisors in crossing positive.
    for (auto level = std::ranges::upper_bound(levels, low.z); level != levels.end() && *level <= high.z; ++level) {
        if (*level <= middle.z)
            segments.push_back({crossing(low, high, *level), crossing(low, middle, *level)});
        else if (*level < high.z)
            segments.push_back({crossing(low, high, *level), crossing(middle, high, *level)});
    }
}

} // namespace

ContourLevels contour_levels_of(const Graph3D& graph) {
    // The start is a height, so on a logarithmic scale to base 10 a step of 1 is a factor of ten.
    return {.start = ZTransform(graph).height_of(graph.scales[Axis3D::Z].min), .step = graph.contour_step};
}

std::vector<ContourSegment> contour_segments(const HeightGrid& grid, ContourLevels levels) {
    const std::vector<double> heights = levels_within(grid, levels);
    const auto point = [&](GridIndex node) {
        return Vec3{node.column / (grid.columns - 1.0), node.row / (grid.rows - 1.0), grid.at(node)};
    };
    std::vector<ContourSegment> segments;
    for (int column = 0; column + 1 < grid.columns; ++column)
        for (int row = 0; row + 1 < grid.rows; ++row) {
            if (!grid.has_cell({column, row}))
                continue;
            const auto [origin, right, opposite, above] = nodes_of({column, row});
            cut_triangle({point(origin), point(above), point(opposite)}, heights, segments);
            cut_triangle({point(origin), point(right), point(opposite)}, heights, segments);
        }
    return segments;
}

ShadingLevels g3d_shading_setup(const Graph3D& graph) {
    const auto& colours = graph.options.shading_colours;
    return {graph.grid_z_min, graph.grid_z_max, colours,
            std::min(graph.options.last_shading_level + 1, static_cast<int>(colours.size()))};
}

u8 ShadingLevels::shade_colour(double height) const {
    int band = 0;
    // Heights outside the range take the first or the last band. With four bands from 0 to 100, 60
    // passes 25 and 50 but not 75 and gets band 2.
    while (band + 1 < count_ && height >= lower_limit(band + 1))
        ++band;
    return colours_[static_cast<std::size_t>(band)];
}

} // namespace nuv::grafwin
