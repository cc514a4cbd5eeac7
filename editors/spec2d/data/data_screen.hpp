#pragma once

#include "editors/spec2d/data/plot_exchange.hpp"

namespace nuv::editors {

/// Runs DATA/LAYOUT, which stays on the screen, and gives what the user asks for: `ShowGraph` or `GeneralLayout`.
RequestCode data2d_screen(Editor2D& editor, PlotExchange& exchange);

} // namespace nuv::editors
