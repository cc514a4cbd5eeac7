#pragma once

#include "grafwin/render/flat/plot_view.hpp"

namespace nuv::grafwin {

/// Fits the plot's function to its points in the window, draws it, and puts its formula into the first title that
/// reads "@df". A fit that fails ends the program, but in a categorized graph it only beeps.
void g2d_fit(const PlotView& view);

} // namespace nuv::grafwin
