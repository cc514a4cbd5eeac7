#pragma once

#include "grafmenu/plotprep/categories/categories.hpp"

#include <array>
#include <cstdint>

namespace nuv::grafmenu {

/// Condenses any number of points in fixed memory: they are counted into grids, a layer for each series, and blocks of
/// cells are then merged into their mean points.
class CellGrid {
public:
    /// x, y and z. In a plane z is 0.
    using Point = std::array<float, 3>;
    /// The division of the axes in one layer. In a plane that of z is the default, a single category.
    using Steps = std::array<Categories, 3>;

    /// How many cells a grid of 2 or 3 dimensions and that many layers has along each of its axes.
    static int side_for(int dimensions, int layers);

    /// All layers must divide an axis into the same number of steps.
    explicit CellGrid(std::vector<Steps> layers);

    /// Counts a point, unless it lies outside the grid or is missing. A cell counts up to 255.
    void add(int layer, Point point) {
        const auto x = steps_[layer][0].index_of(point[0]);
        const auto y = steps_[layer][1].index_of(point[1]);
        const auto z = steps_[layer][2].index_of(point[2]);
        if (!x || !y || !z)
            return;
        std::uint8_t& count = counts_[index(layer, {*x, *y, *z})];
        count += count < UINT8_MAX ? 1 : 0;
    }

    /// The mean points of each layer, from the smallest blocks that give no more than `budget` points in all.
    std::vector<std::vector<Point>> condense(int budget) const;

private:
    /// A place or a size, in cells along each axis.
    struct Cells {
        int x, y, z;
    };

    std::size_t index(int layer, Cells cell) const {
        return ((layer * size_.z + cell.z) * size_.y + cell.y) * size_.x + cell.x;
    }
    std::vector<Point> merge_cells(int layer, Cells block) const;
    std::optional<Point> mean_point(int layer, Cells first, Cells block) const;

    std::vector<Steps> steps_;
    Cells size_;
    std::vector<std::uint8_t> counts_;
};

} // namespace nuv::grafmenu
