#pragma once

#include "editors/shared/program/bad_setting.hpp"
#include "records/graph_3d.hpp"

namespace nuv::editors {

/// The first scale or box proportion with which the graph cannot be drawn, if there is one.
std::optional<BadSetting> spec3d_check_axes(const Graph3D& graph);

} // namespace nuv::editors
