#pragma once

#include "codes/plot_types.hpp"

#include <string_view>

/// The titles in which a 2D graph describes its fits.
namespace nuv {

/// The title that the drawing of a fit replaces by its description.
inline constexpr std::string_view fit_marker = "@df";

/// The error term with which a fitted formula ends.
inline constexpr char error_sign = '\xEE';

/// What stands for a polynomial whose coefficients are too large to write.
inline constexpr std::string_view unwritten_polynomial = "polynomial fit";

/// A fit without a formula. The front end gives a plot the short name when it only stands for the method.
struct FitMethod {
    FitType type;
    std::string_view short_name, full_name;
};

inline constexpr FitMethod fit_methods[] = {
    {FitType::Spline, "Spline", "Spline"},
    {FitType::LeastSquares, "Least Sq.", "Distance Weighted Least Squares"},
    {FitType::ExpSmoothing, "Exp.Smooth", "Negative Exponential Smoothing"},
};

} // namespace nuv
