#pragma once

#include "grafmenu/plotprep/categories/categories.hpp"

#include <array>
#include <cstdint>

namespace nuv::grafmenu {

/// Condenses any number of points in space in fixed memory: they are counted into cubic grids, a layer for each series,
/// and blocks of cells are then merged into their mean points.
class CellGrid3D {
public:
    /// x, y and z.
    using Point = std::array<float, 3>;
    /// The division of the three axes in one layer.
    using Steps = std::array<Categories, 3>;

    /// How many cells a grid of that many layers has along each edge.
    static int side_for(int layers);

    /// All steps must have `side_for` categories.
    explicit CellGrid3D(std::vector<Steps> layers);

    /// Counts a point, unless it lies outside the grid or is missing. A cell counts up to 255.
    void add(int layer, Point point) {
        const auto x = steps_[layer][0].index_of(point[0]);
        const auto y = steps_[layer][1].index_of(point[1]);
        const auto z = steps_[layer][2].index_of(point[2]);
        if (!x || !y || !z)
            return;
        std::uint8_t& count = counts_[index(layer, {*x, *y, *z})];
        count += count < 255 ? 1 : 0;
    }

    /// The mean points of each layer, from the smallest blocks that give no more than `budget` points in all.
    std::vector<std::vector<Point>> condense(int budget) const;

private:
    /// A place or a size, in cells along each axis.
    struct Cells {
        int x, y, z;
    };

    std::size_t index(int layer, Cells cell) const {
        return ((layer * side_ + cell.z) * side_ + cell.y) * side_ + cell.x;
    }
    std::vector<Point> prep_3d_grid_blocks(int layer, Cells block) const;
    std::optional<Point> mean_point(int layer, Cells first, Cells block) const;

    std::vector<Steps> steps_;
    int side_;
    std::vector<std::uint8_t> counts_;
};

} // namespace nuv::grafmenu
