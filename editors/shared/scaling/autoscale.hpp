#pragma once

#include "common/math/tick_step.hpp"
#include "records/shared_record.hpp"

#include <optional>

namespace nuv::editors {

/// What came of scaling an axis from its data.
enum class Autoscaled {
    Done,
    NoData,         ///< the scale is unchanged
    LogNotPositive, ///< the scale was made linear, and scaled so; the caller reports `ErrorNumber::LogNotPositive`
};

/// The values of the plots that use an axis, widened to hold their boxes; nothing when there are none.
std::optional<DataRange> axis_data_range(const Graph2D& graph, AxisId axis);

/// Gives a scale, which may be a working copy, round limits for an axis' data, whatever its mode.
[[nodiscard]] Autoscaled axis_autoscale(const Graph2D& graph, AxisId axis, ScaleRecord& scale);
[[nodiscard]] Autoscaled spec3d_autoscale(const Graph3D& graph, Axis3D axis, ScaleRecord& scale);

/// The limits of an automatic axis without data: 0 (1 when logarithmic) to 100, in steps of 25.
void scale2d_default_limits(ScaleRecord& scale);

/// Gives a scale another's type, limits and step. Its mode stays.
void copy_scale_to(const ScaleRecord& from, ScaleRecord& to);

} // namespace nuv::editors
