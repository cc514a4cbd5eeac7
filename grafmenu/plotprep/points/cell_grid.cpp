/*
 * Sizes the grids and merges their counted cells into mean points. The condense functions hand
 * block_means and a rule of growth to CellGrid::condense, which tries ever larger blocks until the
 * points fit the budget or a block spans the x axis. Each try starts again from the cell counts,
 * so no means of means build up.
 */
#include "grafmenu/plotprep/points/cell_grid.hpp"

namespace nuv::grafmenu {

int CellGrid::side_for(int dimensions, int layers) {
    constexpr int most_cells_in_space = 32767;
    constexpr int most_cells_in_plane = 32768;
    constexpr int longest_side = 100;
    // Four layers in a plane leave 8192 cells each, whose root of 90.5 becomes a side of 90. One
    // layer would give 181 and is held to 100.
    const int per_layer = (dimensions == 2 ? most_cells_in_plane : most_cells_in_space) / layers;
    const double side = dimensions == 2 ? std::sqrt(per_layer) : std::cbrt(per_layer);
    return std::clamp(static_cast<int>(side), 2, longest_side);
}

// Needs at least one layer. The sizes are read from steps_, as the argument has been moved from,
// so steps_ must stay declared before size_ and counts_.
CellGrid::CellGrid(std::vector<Steps> layers)
    : steps_(std::move(layers)), size_{steps_[0][0].count(), steps_[0][1].count(), steps_[0][2].count()},
      counts_(steps_.size() * size_.x * size_.y * size_.z) {}

std::vector<CellGrid::Point> CellGrid::block_means(int layer, Cells block) const {
    std::vector<Point> points;
    for (int z = 0; z < size_.z; z += block.z)
        for (int y = 0; y < size_.y; y += block.y)
            for (int x = 0; x < size_.x; x += block.x)
                if (const auto point = mean_point(layer, {x, y, z}, block))
                    points.push_back(*point);
    return points;
}

std::optional<CellGrid::Point> CellGrid::mean_point(int layer, Cells first, Cells block) const {
    const auto& [x_steps, y_steps, z_steps] = steps_[layer];
    double total = 0;
    double x_sum = 0;
    double y_sum = 0;
    double z_sum = 0;
    // Blocks at the far edge are cut off: with 10 cells and blocks of 4, the last covers cells 8
    // and 9.
    for (int z = first.z; z < std::min(size_.z, first.z + block.z); ++z)
        for (int y = first.y; y < std::min(size_.y, first.y + block.y); ++y)
            for (int x = first.x; x < std::min(size_.x, first.x + block.x); ++x)
                if (const int count = counts_[index(layer, {x, y, z})]; count > 0) {
                    total += count;
                    // Centres are weighted by count: 1 point at 2 and 3 points at 6 give 20 / 4 =
                    // 5.
                    x_sum += count * x_steps.centre(x);
                    y_sum += count * y_steps.centre(y);
                    z_sum += count * z_steps.centre(z);
                }
    if (total == 0)
        return std::nullopt;
    return Point{to_stored(x_sum / total), to_stored(y_sum / total), to_stored(z_sum / total)};
}

std::vector<std::vector<CellGrid::Point>> condense_2d(const CellGrid& grid, int budget) {
    // The blocks grow from 1 x 1 to 1 wide and 2 high, then 2 x 2. Width grows last, so height has
    // caught up when condense stops at the full width.
    return grid.condense(
        budget, [&](int layer, CellGrid::Cells block) { return grid.block_means(layer, block); },
        [](CellGrid::Cells& block) { ++(block.y <= block.x ? block.y : block.x); });
}

std::vector<std::vector<CellGrid::Point>> condense_3d(const CellGrid& grid, int budget) {
    return grid.condense(
        budget, [&](int layer, CellGrid::Cells steps) { return grid.block_means(layer, steps); },
        [](CellGrid::Cells& steps) {
            // The choice yields the member itself, so the increment changes the block in place.
            ++(steps.z <= steps.x && steps.z <= steps.y   ? steps.z
               : steps.y <= steps.x && steps.y <= steps.z ? steps.y
                                                          : steps.x);
        });
}

} // namespace nuv::grafmenu
