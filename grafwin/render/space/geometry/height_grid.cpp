/*
 * Builds height grids from a graph's stored values and looks up heights and cells in them. grid_of
 * transforms Z once, so that lookups, previews and contours all work on heights. An absent or
 * invalid grid comes back without columns or rows, and loops over it end at once. Along a single
 * side, cell_at finds a cell and far_to_near orders the cells for painting.
 */
#include "grafwin/render/space/geometry/height_grid.hpp"

#include "platform/machine/memory.hpp"

#include <algorithm>
#include <numeric>

namespace nuv::grafwin {
namespace {

constexpr int most_preview_nodes = 5;

int sampled_node(int index, int nodes) {
    // Spreads five samples over the whole side, both ends included: 11 nodes give 0, 2, 5, 7 and
    // 10.
    return nodes > most_preview_nodes ? index * (nodes - 1) / (most_preview_nodes - 1) : index;
}

} // namespace

bool HeightGrid::has_cell(GridIndex cell) const {
    return std::ranges::all_of(nodes_of(cell), [&](GridIndex node) { return has(node); });
}

double HeightGrid::middle(GridIndex cell) const {
    // The middle lies on the fold, so its height depends on the ends of that diagonal alone.
    return (at(cell) + at({cell.column + 1, cell.row + 1})) / 2;
}

double HeightGrid::interpolate(double x, double y) const {
    if (columns < 2 || rows < 2)
        return missing_value;
    const GridIndex cell{cell_at(x, columns - 1), cell_at(y, rows - 1)};
    const double u = x * (columns - 1) - cell.column;
    const double v = y * (rows - 1) - cell.row;
    const auto [origin, right, opposite, above] = nodes_of(cell);
    // Each half of the cell is a plane through three nodes. With origin 0, above 40 and opposite
    // 20, u = 0.25 and v = 0.5 give 40 * 0.5 - 20 * 0.25 = 15.
    if (v > u)
        return at(origin) + (at(above) - at(origin)) * v + (at(opposite) - at(above)) * u;
    return at(origin) + (at(right) - at(origin)) * u + (at(opposite) - at(right)) * v;
}

HeightGrid grid_of(const Graph3D& graph, int view) {
    // A user function has one grid, which both views show.
    const bool second = view > 0 && graph.surface_method != SurfaceMethod::UserFunction;
    const FarPtr<le::f32> values = second ? graph.grid_2 : graph.grid_1;
    HeightGrid grid{.columns = graph.grid_columns, .rows = graph.grid_rows, .heights = {}};
    if (!values || grid.columns < 1 || grid.rows < 1 || grid.columns * grid.rows > Graph3D::grid_capacity)
        return {};

    const ZTransform transform(graph);
    for (const float value : deref(values, grid.columns * grid.rows))
        grid.heights.push_back(is_missing_value(value) ? missing_value : transform.height_of(value));
    return grid;
}

HeightGrid preview_of(const HeightGrid& grid) {
    HeightGrid preview{.columns = std::min(grid.columns, most_preview_nodes),
                       .rows = std::min(grid.rows, most_preview_nodes),
                       .heights = {}};
    for (int column = 0; column < preview.columns; ++column)
        for (int row = 0; row < preview.rows; ++row)
            preview.heights.push_back(grid.at({sampled_node(column, grid.columns), sampled_node(row, grid.rows)}));
    return preview;
}

PreviewGrids g3d_make_preview_grids(const Graph3D& graph) {
    PreviewGrids grids{preview_of(grid_of(graph, 0)), {}};
    if (graph.second_surface)
        grids[1] = preview_of(grid_of(graph, 1));
    return grids;
}

int cell_at(double fraction, int count) {
    // Limited as a double before the cast, so a huge fraction cannot overflow the int. Negative
    // fractions and NaN give 0, and 1 gives the last cell.
    return fraction > 0 ? static_cast<int>(std::min<double>(fraction * count, count - 1)) : 0;
}

std::vector<int> far_to_near(int count, double eye_fraction) {
    if (count < 1)
        return {};
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // For five cells and an eye at 0.5 the order is 0, 1, 4, 3, 2: both sides approach the eye's
    // cell, which comes last.
    std::reverse(order.begin() + cell_at(eye_fraction, count), order.end());
    return order;
}

} // namespace nuv::grafwin
