#pragma once

#include "grafwin/render/fit/curve_fit.hpp"

namespace nuv::grafwin {

/// The title that describes a fit of the variable `name`, such as "y = 3.000+0.500x+" and the error sign.
std::string fit_formula_text(const FitChoice& choice, const Coefficients& parameters, const std::string& name);

} // namespace nuv::grafwin
