#pragma once

#include "grafmenu/plotprep/builders/builder.hpp"
#include "grafmenu/plotprep/preparation.hpp"

/// The user's choices for fitted curves, as the builders take them.
namespace nuv::grafmenu {

/// The fit that the option "Fitted function" names.
FitType chosen_curve_fit(const Preparation& prep);

/// A fit of that type with the user's order, logarithm and formula. It is valid as long as `prep` is.
FitOptions fit_options(const Preparation& prep, FitType type);

/// Gives the graph the user's sample size and stiffness for the smoothing fits.
void set_fit_params(const Preparation& prep, Builder& graph);

} // namespace nuv::grafmenu
