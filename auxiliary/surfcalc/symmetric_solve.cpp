#include "auxiliary/surfcalc/symmetric_solve.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nuv::auxiliary {

namespace {

/// The ratio that decides between a 1 by 1 and a 2 by 2 pivot, (1 + sqrt 17) / 8, which bounds the growth of the
/// entries.
const double alpha = (1 + std::sqrt(17.0)) / 8;

/// What rounding leaves of a matrix's largest entry where an exact pivot would be zero.
constexpr double rounding_share = 1e-12;

/// The upper triangle, with rows and columns counted from 1 like the pivot rows that the factorisation records.
class Upper {
public:
    explicit Upper(SymmetricSystem& system) : matrix_(system.matrix) {}

    double& operator()(int row, int column) { return matrix_[row - 1][column - 1]; }

    /// The row 1..last whose entry in a column is largest in size.
    int largest_in_column(int last, int column) {
        int found = 1;
        for (int row = 2; row <= last; ++row)
            if (std::abs((*this)(row, column)) > std::abs((*this)(found, column)))
                found = row;
        return found;
    }

    /// Rows 1..last of one column, plus a multiple of those of another.
    void add_multiple(int last, double factor, int from, int to) {
        for (int row = 1; row <= last; ++row)
            (*this)(row, to) += factor * (*this)(row, from);
    }

    /// Makes row and column `row` the `last` ones of the leading block.
    void interchange(int row, int last) {
        for (int i = 1; i <= row; ++i)
            std::swap((*this)(i, row), (*this)(i, last));
        for (int j = last; j >= row; --j)
            std::swap((*this)(j, last), (*this)(row, j));
    }

private:
    std::array<SymmetricSystem::Vector, SymmetricSystem::max_size>& matrix_;
};

double largest_entry(const SymmetricSystem& system) {
    double largest = 0;
    for (int row = 0; row < system.size; ++row)
        for (int column = row; column < system.size; ++column)
            largest = std::max(largest, std::abs(system.matrix[row][column]));
    return largest;
}

} // namespace

bool sym_indef_factor(SymmetricSystem& system, PivotRows& pivots) {
    const double negligible = rounding_share * largest_entry(system);
    Upper a(system);
    for (int k = system.size; k > 0;) {
        if (k == 1) {
            pivots[0] = 1;
            return std::abs(a(1, 1)) > negligible;
        }
        // Choose the pivot block.
        const double absakk = std::abs(a(k, k));
        const int imax = a.largest_in_column(k - 1, k);
        const double colmax = std::abs(a(imax, k));
        if (!(std::max(absakk, colmax) > negligible))
            return false;
        int kstep = 1;
        bool swap = false;
        if (absakk < alpha * colmax) {
            double rowmax = 0;
            for (int j = imax + 1; j <= k; ++j)
                rowmax = std::max(rowmax, std::abs(a(imax, j)));
            if (imax != 1)
                rowmax = std::max(rowmax, std::abs(a(a.largest_in_column(imax - 1, imax), imax)));
            if (std::abs(a(imax, imax)) >= alpha * rowmax)
                swap = true;
            else if (absakk < alpha * colmax * (colmax / rowmax)) {
                kstep = 2;
                swap = imax != k - 1;
            }
        }

        if (kstep == 1) {
            if (swap)
                a.interchange(imax, k);
            for (int j = k - 1; j >= 1; --j) {
                const double mulk = -a(j, k) / a(k, k);
                a.add_multiple(j, mulk, k, j);
                a(j, k) = mulk;
            }
            pivots[k - 1] = swap ? imax : k;
        } else {
            if (swap) {
                a.interchange(imax, k - 1);
                std::swap(a(k - 1, k), a(imax, k));
            }
            const double ak = a(k, k) / a(k - 1, k);
            const double akm1 = a(k - 1, k - 1) / a(k - 1, k);
            const double denom = 1 - ak * akm1;
            for (int j = k - 2; j >= 1; --j) {
                const double bk = a(j, k) / a(k - 1, k);
                const double bkm1 = a(j, k - 1) / a(k - 1, k);
                const double mulk = (akm1 * bk - bkm1) / denom;
                const double mulkm1 = (ak * bkm1 - bk) / denom;
                a.add_multiple(j, mulk, k, j);
                a.add_multiple(j, mulkm1, k - 1, j);
                a(j, k) = mulk;
                a(j, k - 1) = mulkm1;
            }
            pivots[k - 1] = pivots[k - 2] = swap ? -imax : 1 - k;
        }
        k -= kstep;
    }
    return true;
}

void sym_indef_solve(const SymmetricSystem& factors, const PivotRows& pivots, SymmetricSystem::Vector& right) {
    SymmetricSystem copy = factors;
    Upper a(copy);
    const auto b = [&right](int row) -> double& { return right[row - 1]; };
    const auto dot = [&](int last, int column) {
        double sum = 0;
        for (int row = 1; row <= last; ++row)
            sum += a(row, column) * b(row);
        return sum;
    };
    const auto add_column = [&](int last, double factor, int column) {
        for (int row = 1; row <= last; ++row)
            b(row) += factor * a(row, column);
    };

    // U D x = b, from the last block to the first.
    for (int k = factors.size; k > 0;) {
        if (pivots[k - 1] > 0) {
            if (k != 1) {
                std::swap(b(k), b(pivots[k - 1]));
                add_column(k - 1, b(k), k);
            }
            b(k) /= a(k, k);
            k -= 1;
        } else {
            if (k != 2) {
                std::swap(b(k - 1), b(-pivots[k - 1]));
                add_column(k - 2, b(k), k);
                add_column(k - 2, b(k - 1), k - 1);
            }
            const double ak = a(k, k) / a(k - 1, k);
            const double akm1 = a(k - 1, k - 1) / a(k - 1, k);
            const double bk = b(k) / a(k - 1, k);
            const double bkm1 = b(k - 1) / a(k - 1, k);
            const double denom = ak * akm1 - 1;
            b(k) = (akm1 * bk - bkm1) / denom;
            b(k - 1) = (ak * bkm1 - bk) / denom;
            k -= 2;
        }
    }
    // U' y = x, from the first block to the last.
    for (int k = 1; k <= factors.size;) {
        if (pivots[k - 1] > 0) {
            if (k != 1) {
                b(k) += dot(k - 1, k);
                std::swap(b(k), b(pivots[k - 1]));
            }
            k += 1;
        } else {
            if (k != 1) {
                b(k) += dot(k - 1, k);
                b(k + 1) += dot(k - 1, k + 1);
                std::swap(b(k), b(-pivots[k - 1]));
            }
            k += 2;
        }
    }
}

} // namespace nuv::auxiliary
