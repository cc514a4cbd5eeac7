#pragma once

#include "grafwin/render/text/title_layout.hpp"

namespace nuv::grafwin {

/// The values that part the colours of a shaded graph, from its lowest height to its highest.
std::vector<std::string> colour_limit_texts(const Graph3D& graph);

/// The names and symbols of a 3D graph's plots, where it shows raw data.
Legend points_legend(const GraphContext& graph);

/// The Z titles of a contour plot, with a sample of its lines or with its colours and the values that part them.
Legend contour_legend(const GraphContext& graph);

} // namespace nuv::grafwin
