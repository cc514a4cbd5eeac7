#pragma once

#include <array>

namespace nuv::auxiliary {

/// A symmetric system of up to six equations, of which only the upper triangle, row <= column, is read.
struct SymmetricSystem {
    static constexpr int max_size = 6;
    using Vector = std::array<double, max_size>;

    int size = 0;
    std::array<Vector, max_size> matrix{}; ///< matrix[row][column]
};

/// Where the factorisation took each pivot from: for a 1 by 1 block the row it was swapped with, counted from 1; for
/// both rows of a 2 by 2 block the same, negated.
using PivotRows = std::array<int, SymmetricSystem::max_size>;

/// Factors the matrix as U D U' by diagonal pivoting (Bunch and Kaufman): D has blocks of 1 by 1 and 2 by 2, U is
/// unit upper triangular. The factors replace the upper triangle. False when a pivot is zero, and so the matrix
/// singular; a pivot counts as zero where it is no larger than what rounding leaves of the largest entry.
bool sym_indef_factor(SymmetricSystem& system, PivotRows& pivots);

/// Solves the system with the factors, in place of the right-hand side.
void sym_indef_solve(const SymmetricSystem& factors, const PivotRows& pivots, SymmetricSystem::Vector& right);

} // namespace nuv::auxiliary
