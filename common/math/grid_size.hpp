#pragma once

namespace nuv {

/// The rows and columns of a grid of panels or icons.
struct GridSize {
    int rows;
    int columns;
};

/// The smallest grid for `count` cells that is square, or has one column more than rows.
constexpr GridSize near_square_grid(int count) {
    GridSize grid{1, 1};
    while (grid.rows * grid.columns < count)
        ++(grid.columns == grid.rows ? grid.columns : grid.rows);
    return grid;
}

} // namespace nuv
