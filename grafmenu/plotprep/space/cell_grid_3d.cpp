/*
 * Merges the counted cells of all layers into mean points, starting again from the unchanged
 * counts with ever larger blocks until the points fit the budget.
 */
#include "grafmenu/plotprep/space/cell_grid_3d.hpp"

namespace nuv::grafmenu {

// Two layers get 32767 / 2 = 16383 cells each and so a side of 25, as 25 cubed is 15625 and 26
// cubed is 17576.
int CellGrid3D::side_for(int layers) {
    constexpr int most_cells = 32767;
    return static_cast<int>(std::cbrt(most_cells / layers));
}

// The side is read from the first axis of the first layer, so `layers` must not be empty.
CellGrid3D::CellGrid3D(std::vector<Steps> layers)
    : steps_(std::move(layers)), side_(steps_.front().front().count()), counts_(steps_.size() * side_ * side_ * side_) {
}

std::vector<std::vector<CellGrid3D::Point>> CellGrid3D::condense(int budget) const {
    // The block's edges grow in turn: z, then y, then x.
    for (Cells block{1, 1, 1};; ++(block.z <= block.x ? block.z : block.y <= block.x ? block.y : block.x)) {
        std::vector<std::vector<Point>> layers;
        std::ptrdiff_t points = 0;
        for (int layer = 0; layer < std::ssize(steps_); ++layer)
            points += std::ssize(layers.emplace_back(prep_3d_grid_blocks(layer, block)));
        // The x edge grows last, so once it spans the grid the whole layer is one block; nothing
        // can be merged further, and the result is returned even above the budget.
        if (points <= budget || block.x >= side_)
            return layers;
    }
}

std::vector<CellGrid3D::Point> CellGrid3D::prep_3d_grid_blocks(int layer, Cells block) const {
    std::vector<Point> points;
    for (int z = 0; z < side_; z += block.z)
        for (int y = 0; y < side_; y += block.y)
            for (int x = 0; x < side_; x += block.x)
                if (const auto point = mean_point(layer, {x, y, z}, block))
                    points.push_back(*point);
    return points;
}

std::optional<CellGrid3D::Point> CellGrid3D::mean_point(int layer, Cells first, Cells block) const {
    const auto& [x_steps, y_steps, z_steps] = steps_[layer];
    double total = 0;
    double x_sum = 0;
    double y_sum = 0;
    double z_sum = 0;
    for (int z = first.z; z < std::min(side_, first.z + block.z); ++z)
        for (int y = first.y; y < std::min(side_, first.y + block.y); ++y)
            for (int x = first.x; x < std::min(side_, first.x + block.x); ++x)
                if (const int count = counts_[index(layer, {x, y, z})]; count > 0) {
                    // Counts of 3 and 1 at x centres 1 and 2 give a mean of 5 / 4 = 1.25.
                    total += count;
                    x_sum += count * x_steps.centre(x);
                    y_sum += count * y_steps.centre(y);
                    z_sum += count * z_steps.centre(z);
                }
    // A block without points gives none, and would divide by zero below.
    if (total == 0)
        return std::nullopt;
    return Point{to_stored(x_sum / total), to_stored(y_sum / total), to_stored(z_sum / total)};
}

} // namespace nuv::grafmenu
