#pragma once

#include "grafmenu/plotprep/categories/categories.hpp"

#include <array>
#include <cstdint>
#include <span>

namespace nuv::grafmenu {

/// Condenses any number of points in fixed memory: they are counted into grids, a layer for each series, and blocks of
/// cells are then merged into their mean points.
class CellGrid {
public:
    /// x, y and z. In a plane z is 0.
    using Point = std::array<float, 3>;
    /// The division of the axes in one layer. In a plane that of z is the default, a single category.
    using Steps = std::array<CategoryRecord, 3>;

    /// A place or a size, in cells along each axis.
    struct Cells {
        int x, y, z;
    };

    /// How many cells a grid of 2 or 3 dimensions and that many layers has along each of its axes.
    static int side_for(int dimensions, int layers);

    /// All layers must divide an axis into the same number of steps.
    explicit CellGrid(std::vector<Steps> layers);

    /// Counts a point, unless it lies outside the grid or is missing. A cell counts up to 255.
    void add(int layer, Point point) {
        const auto x = steps_[layer][0].index_of_value(point[0]);
        const auto y = steps_[layer][1].index_of_value(point[1]);
        const auto z = steps_[layer][2].index_of_value(point[2]);
        if (!x || !y || !z)
            return;
        std::uint8_t& count = counts_[index(layer, {*x, *y, *z})];
        count += count < UINT8_MAX ? 1 : 0;
    }

    /// Counts points by their places among all cells: ((layer x z size + z) x y size + y) x x size + x. A negative
    /// place counts for nothing. A cell counts up to 255.
    void add_at(std::span<const int> places) {
        // Held apart from the members, which the stores of bytes would otherwise make the loop read again each time.
        std::uint8_t* const counts = counts_.data();
        for (const int place : places) {
            if (place < 0)
                continue;
            std::uint8_t& count = counts[place];
            count += count < UINT8_MAX ? 1 : 0;
        }
    }

    const Steps& steps(int layer) const { return steps_[layer]; }

    /// The mean points of one layer, one for each block of that size that holds a count, walked x fastest.
    std::vector<Point> block_means(int layer, Cells block) const;

    /// The mean points of each layer, from the smallest blocks that give no more than `budget` points in all. Blocks
    /// start as single cells and `grow` enlarges them; `merge` gives a layer's points for one size of block.
    template <class Merge, class Grow>
    std::vector<std::vector<Point>> condense(int budget, Merge merge, Grow grow) const {
        for (Cells block{1, 1, 1};; grow(block)) {
            std::vector<std::vector<Point>> layers;
            std::ptrdiff_t points = 0;
            for (int layer = 0; layer < std::ssize(steps_); ++layer)
                points += std::ssize(layers.emplace_back(merge(layer, block)));
            if (points <= budget || block.x >= size_.x)
                return layers;
        }
    }

private:
    std::size_t index(int layer, Cells cell) const {
        return ((layer * size_.z + cell.z) * size_.y + cell.y) * size_.x + cell.x;
    }
    std::optional<Point> mean_point(int layer, Cells first, Cells block) const;

    std::vector<Steps> steps_;
    Cells size_;
    std::vector<std::uint8_t> counts_;
};

/// The mean points of a plane's grid, from the smallest blocks that give no more than `budget` points in all. The
/// blocks grow by a row while they are no higher than wide, else by a column.
std::vector<std::vector<CellGrid::Point>> condense_2d(const CellGrid& grid, int budget);

/// The mean points of a space's grids, from the smallest blocks that give no more than `budget` points in all. The
/// shortest step of the blocks grows, z before y before x.
std::vector<std::vector<CellGrid::Point>> condense_3d(const CellGrid& grid, int budget);

} // namespace nuv::grafmenu
