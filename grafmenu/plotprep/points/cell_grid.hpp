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

    /// Counts points by their places along the axes, each in its layer, and none whose layer or place is negative.
    /// A cell counts up to 255.
    void add_at(std::span<const int> layers, std::span<const int> xs, std::span<const int> ys,
                std::span<const int> zs) {
        // Held apart from the members, which the stores of bytes would otherwise make the loop read again each time.
        const Cells size = size_;
        std::uint8_t* const counts = counts_.data();
        for (std::size_t i = 0; i < layers.size(); ++i) {
            if ((layers[i] | xs[i] | ys[i] | zs[i]) < 0)
                continue;
            std::uint8_t& count = counts[((layers[i] * size.z + zs[i]) * size.y + ys[i]) * size.x + xs[i]];
            count += count < UINT8_MAX ? 1 : 0;
        }
    }

    const Steps& steps(int layer) const { return steps_[layer]; }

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
