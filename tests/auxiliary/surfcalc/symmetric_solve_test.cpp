/*
 * Factors and solves symmetric systems that need not be definite, and checks that singular ones
 * are refused. A table of rows is copied into a system, sym_indef_factor reworks that system and
 * notes its pivots, and sym_indef_solve needs both to turn the right-hand side into the solution
 * in place.
 */
#include "auxiliary/surfcalc/symmetric_solve.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace nuv::auxiliary {
namespace {

// The table has to be square, since the number of rows also serves as the number of columns.
SymmetricSystem system_of(const std::vector<std::vector<double>>& rows) {
    SymmetricSystem system{.size = static_cast<int>(rows.size())};
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < rows.size(); ++column)
            system.matrix[row][column] = rows[row][column];
    return system;
}

// Each right-hand side is the matrix times the solution, so that the solution is known.
TEST(SymmetricSolve, SolvesIndefiniteSystemsWhateverPivotsTheyNeed) {
    const struct {
        std::vector<std::vector<double>> matrix;
        std::vector<double> solution;
    } cases[] = {
        {{{0, 1}, {1, 0}}, {3, 2}},                                               // a 2 by 2 pivot at once
        {{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}, {3, 2, 1}},                           // a 2 by 2 pivot after an interchange
        {{{1, 2, 3}, {2, 1, 4}, {3, 4, 1}}, {1, -1, 2}},                          // indefinite, with interchanges
        {{{4, 1, 0, 0}, {1, 3, 1, 0}, {0, 1, 2, 1}, {0, 0, 1, 5}}, {1, 2, 3, 4}}, // definite: 1 by 1 pivots alone
        {{{1e-3, 1, 0, 0, 0, 2},
          {1, 1e-3, 1, 0, 0, 0},
          {0, 1, 0, 1, 0, 0},
          {0, 0, 1, 0, 1, 0},
          {0, 0, 0, 1, 0, 1},
          {2, 0, 0, 0, 1, 0}},
         {1, -2, 3, -4, 5, -6}},
    };
    for (const auto& [matrix, solution] : cases) {
        SymmetricSystem system = system_of(matrix);
        // Starts at zero because the products are summed into it: the first case gives 0 * 3 + 1 *
        // 2 = 2 and 1 * 3 + 0 * 2 = 3.
        SymmetricSystem::Vector right{};
        for (std::size_t row = 0; row < matrix.size(); ++row)
            for (std::size_t column = 0; column < matrix.size(); ++column)
                right[row] += matrix[row][column] * solution[column];
        PivotRows pivots{};
        // Stops the test on failure, as there would be no usable factors to solve with.
        ASSERT_TRUE(sym_indef_factor(system, pivots)) << matrix.size();
        sym_indef_solve(system, pivots, right);
        for (std::size_t row = 0; row < matrix.size(); ++row)
            EXPECT_NEAR(right[row], solution[row], 1e-12) << matrix.size() << " " << row;
    }
}

TEST(SymmetricSolve, AZeroPivotSetsTheErrorFlag) {
    // In the first matrix the second row is twice the first, so elimination leaves 4 - 2 * 2 = 0.
    // The last one has its zero between two good pivots.
    const std::vector<std::vector<double>> singular[] = {
        {{1, 2}, {2, 4}},
        {{0, 0}, {0, 0}},
        {{2, 1, 3}, {1, 1, 2}, {3, 2, 5}}, // the third row is the sum of the others
        {{1, 0, 0}, {0, 0, 0}, {0, 0, 1}},
    };
    for (const auto& matrix : singular) {
        SymmetricSystem system = system_of(matrix);
        PivotRows pivots{};
        EXPECT_FALSE(sym_indef_factor(system, pivots)) << matrix.size() << " " << matrix[0][0];
    }
}

} // namespace
} // namespace nuv::auxiliary
