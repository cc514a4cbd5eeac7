/*
 * Solves the collected equations in place: one pass builds the triangular factor row by row and
 * carries the right side along, and a second pass runs backwards for the coefficients.
 */
#include "common/math/normal_equations.hpp"

#include <cmath>

namespace nuv {

// By Cholesky's decomposition, L L' x = right.
std::optional<NormalEquations::Terms> NormalEquations::solve() const {
    constexpr double smallest_relative_pivot = 1e-12;
    std::array<Terms, max_terms> lower = products_;
    Terms solution = right_;
    for (int row = 0; row < count_; ++row) {
        for (int column = 0; column <= row; ++column) {
            for (int k = 0; k < column; ++k)
                lower[row][column] -= lower[row][k] * lower[column][k];
            if (column < row) {
                lower[row][column] /= lower[column][column];
                solution[row] -= lower[row][column] * solution[column];
            }
        }
        // The pivot is measured against its original diagonal, so the scale of a term does not
        // matter. The negated comparison also rejects a NaN.
        if (!(lower[row][row] > smallest_relative_pivot * products_[row][row]))
            return std::nullopt;
        lower[row][row] = std::sqrt(lower[row][row]);
        solution[row] /= lower[row][row];
    }
    for (int row = count_ - 1; row >= 0; --row) {
        // The factor's transpose is read by swapping the indices. Products 4, 2, 5 with right side
        // 8, 12 give the factor 2, 1, 2, then 4, 4, and finally 1, 2.
        for (int k = row + 1; k < count_; ++k)
            solution[row] -= lower[k][row] * solution[k];
        solution[row] /= lower[row][row];
    }
    return solution;
}

} // namespace nuv
