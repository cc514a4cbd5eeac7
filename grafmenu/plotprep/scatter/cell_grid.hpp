#pragma once

#include "grafmenu/plotprep/categories/categories.hpp"
#include "records/points.hpp"

namespace nuv::grafmenu {

/// Condenses any number of points in fixed memory: they are counted into square grids, a layer for each series, and
/// blocks of cells are then merged into their mean points.
class CellGrid {
public:
    /// How many cells a grid of that many layers has along each side.
    static int side_for(int layers);

    /// One layer for each of `y_steps`. All steps must have `side_for` categories.
    CellGrid(Categories x_steps, std::vector<Categories> y_steps);

    /// Counts a point, unless it lies outside the grid or is missing. A cell counts up to 255.
    void add(int layer, float x, float y) {
        const auto column = x_steps_.index_of(x);
        const auto row = y_steps_[layer].index_of(y);
        if (!column || !row)
            return;
        std::uint8_t& count = counts_[cell(layer, *row, *column)];
        count += count < 255 ? 1 : 0;
    }

    /// The mean points of each layer, from the smallest blocks that give no more than `budget` points in all.
    std::vector<std::vector<PointXY>> condense(int budget) const;

private:
    struct Block {
        int width = 1;
        int height = 1;
    };

    std::size_t cell(int layer, int row, int column) const { return (layer * side_ + row) * side_ + column; }
    std::vector<PointXY> prep_merge_cells_2d(int layer, Block block) const;
    std::optional<PointXY> mean_point(int layer, int first_row, int first_column, Block block) const;

    Categories x_steps_;
    std::vector<Categories> y_steps_;
    int side_;
    std::vector<std::uint8_t> counts_;
};

} // namespace nuv::grafmenu
