#pragma once

#include "grafwin/render/space/geometry/box_space.hpp"

#include <vector>

namespace nuv::grafwin {

/// A node of a grid, or the cell whose lowest corner it is.
struct GridIndex {
    int column = 0; ///< Along X.
    int row = 0;    ///< Along Y.

    bool operator==(const GridIndex&) const = default;
};

/// The four nodes of a cell, counter-clockwise as seen from above.
constexpr std::array<GridIndex, 4> nodes_of(GridIndex cell) {
    const auto [column, row] = cell;
    return {{{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}}};
}

/// The heights of a surface at evenly spaced nodes. The diagonal from its lowest corner folds each cell in two.
struct HeightGrid {
    int columns = 0, rows = 0;
    std::vector<double> heights; ///< Column after column; not a number where one is missing.

    double at(GridIndex node) const { return heights[node.column * rows + node.row]; }
    bool has(GridIndex node) const { return std::isfinite(at(node)); }
    /// Whether none of a cell's four heights is missing.
    bool has_cell(GridIndex cell) const;
    /// The height in the middle of a cell.
    double middle(GridIndex cell) const;
    /// The height at a place given in fractions of the grid's sides; not a number where the surface has none.
    double interpolate(double x, double y) const;
};

/// A graph's grid for its first or second view, with Z transformed. It is empty when there is none.
HeightGrid grid_of(const Graph3D& graph, int view);

/// An even sample of at most five by five nodes.
HeightGrid preview_of(const HeightGrid& grid);

/// What the mini-graph of ROTATE shows of a graph's grids: a sample for each view.
using PreviewGrids = std::array<HeightGrid, 2>;
/// Samples the grid of the first view, and that of the second where the graph has two.
PreviewGrids g3d_make_preview_grids(const Graph3D& graph);

/// Which of `count` equal cells between 0 and 1 holds a place, or is nearest to it.
int cell_at(double fraction, int count);

/// Those cells in the order that lets nearer ones cover further ones, for an eye at a place.
std::vector<int> far_to_near(int count, double eye_fraction);

} // namespace nuv::grafwin
