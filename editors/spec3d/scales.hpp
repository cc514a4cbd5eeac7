#pragma once

#include "editors/shared/program/bad_setting.hpp"
#include "records/graph_3d.hpp"

// These throw `BadSetting` for logarithms of data that are not positive, after making the axis linear.
namespace nuv::editors {

/// Scales an axis from its data if it is automatic. Without data it becomes manual.
void spec3d_rescale(Graph3D& graph, Axis3D axis);

/// Scales every automatic axis from its data.
void spec3d_autoscale_all(Graph3D& graph);

/// Gives an axis' "Scaling:" a new mode. Its manual limits are kept while it is automatic, and come back afterwards.
void spec3d_scale_mode_changed(Graph3D& graph, Axis3D axis, ScalingMode mode);

} // namespace nuv::editors
