#pragma once

namespace nuv::grafmenu {

/// The degrees of freedom at which Student's t stands in for the standard normal distribution.
inline constexpr int normal_degrees_of_freedom = 1000;

/// The probability that Student's t exceeds the magnitude of `t`. More than 10,000 degrees of freedom count as 10,000.
double prob_t_upper(double t, int degrees_of_freedom);

/// The value that Student's t stays below with probability `p`.
/// It is 0 for a `p` of 0 or within 0.01 of one half, and 100,000 for a `p` of 1.
double prob_t_quantile(double p, int degrees_of_freedom);

/// The half width of the central interval that holds Student's t with probability `level`.
inline double t_for_confidence(double level, int degrees_of_freedom) {
    return prob_t_quantile(level / 2 + 0.5, degrees_of_freedom);
}

} // namespace nuv::grafmenu
