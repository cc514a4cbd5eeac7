/*
 * Sizes the count grids and turns their counts into mean points, trying coarser and coarser blocks
 * until the points fit the budget. The counts are only read here, so each attempt starts again
 * from the full grid.
 */
#include "grafmenu/plotprep/scatter/cell_grid.hpp"

namespace nuv::grafmenu {

// More layers get coarser grids: 10 layers give 32768 / 10 = 3276, whose root is cut to 57 cells a
// side, while one layer is held to 100.
int CellGrid::side_for(int layers) {
    constexpr int most_cells = 32768;
    return std::clamp(static_cast<int>(std::sqrt(most_cells / layers)), 2, 100);
}

CellGrid::CellGrid(Categories x_steps, std::vector<Categories> y_steps)
    : x_steps_(std::move(x_steps)), y_steps_(std::move(y_steps)), side_(x_steps_.count()),
      counts_(y_steps_.size() * side_ * side_) {}

std::vector<std::vector<PointXY>> CellGrid::condense(int budget) const {
    // Blocks grow 1x1, then height 2, then width 2, and so on. Once the width reaches the side so
    // has the height, leaving at most one point a layer, which is returned even if over budget.
    for (Block block;; ++(block.height <= block.width ? block.height : block.width)) {
        std::vector<std::vector<PointXY>> layers;
        std::ptrdiff_t points = 0;
        for (int layer = 0; layer < std::ssize(y_steps_); ++layer)
            points += std::ssize(layers.emplace_back(prep_merge_cells_2d(layer, block)));
        if (points <= budget || block.width >= side_)
            return layers;
    }
}

std::vector<PointXY> CellGrid::prep_merge_cells_2d(int layer, Block block) const {
    std::vector<PointXY> points;
    for (int row = 0; row < side_; row += block.height)
        for (int column = 0; column < side_; column += block.width)
            if (const auto point = mean_point(layer, row, column, block))
                points.push_back(*point);
    return points;
}

std::optional<PointXY> CellGrid::mean_point(int layer, int first_row, int first_column, Block block) const {
    double total = 0;
    double x_sum = 0;
    double y_sum = 0;
    for (int row = first_row; row < std::min(side_, first_row + block.height); ++row)
        for (int column = first_column; column < std::min(side_, first_column + block.width); ++column)
            if (const int count = counts_[cell(layer, row, column)]; count > 0) {
                total += count;
                // Cell centres stand in for the original points, weighted by count.
                x_sum += count * x_steps_.centre(column);
                y_sum += count * y_steps_[layer].centre(row);
            }
    if (total == 0)
        return std::nullopt;
    return PointXY{to_stored(x_sum / total), to_stored(y_sum / total)};
}

} // namespace nuv::grafmenu
