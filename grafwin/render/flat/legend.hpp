#pragma once

#include "grafwin/render/text/title_layout.hpp"

namespace nuv::grafwin {

/// The legend of a 2D graph: a symbol and up to two lines for each named plot, the first plot lowest.
Legend g2d_legend_measure(const GraphContext& graph, TextStyle style);

} // namespace nuv::grafwin
