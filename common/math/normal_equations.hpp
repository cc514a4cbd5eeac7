#pragma once

#include <array>
#include <optional>

namespace nuv {

/// Weighted linear least squares of up to six terms. Centre and scale the terms first.
class NormalEquations {
public:
    static constexpr int max_terms = 6;
    using Terms = std::array<double, max_terms>;

    explicit NormalEquations(int term_count) : count_(term_count) {}

    /// Adds an observation: the values of the terms, and the value that their combination should come near.
    void add(const Terms& terms, double value, double weight = 1) {
        for (int row = 0; row < count_; ++row) {
            const double weighted = weight * terms[row];
            right_[row] += weighted * value;
            for (int column = 0; column <= row; ++column)
                products_[row][column] += weighted * terms[column];
        }
    }

    /// The coefficients of the terms; nothing when one term is, but for rounding, a combination of the others.
    std::optional<Terms> solve() const;

private:
    int count_;
    std::array<Terms, max_terms> products_{}; ///< The lower triangle.
    Terms right_{};
};

} // namespace nuv
