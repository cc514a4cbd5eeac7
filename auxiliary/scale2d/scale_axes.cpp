#include "auxiliary/scale2d/scale_axes.hpp"

#include "common/graph/fatal_error.hpp"
#include "editors/shared/scaling/autoscale.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::auxiliary {
namespace {

void set_default_limits(ScaleRecord& scale) {
    scale.min = scale.logarithmic() ? 1.0f : 0.0f;
    scale.max = 100;
    scale.step = 25;
}

/// False when the axis is automatic and has no data, so that its limits are only the defaults.
bool settle_limits(const Graph2D& graph, AxisId axis) {
    ScaleRecord& scale = deref(graph.general_record).scales[axis];
    if (!scale.automatic())
        return true;
    const editors::Autoscaled result = editors::axis_autoscale(graph, axis, scale);
    if (result == editors::Autoscaled::LogNotPositive)
        fatal_error(ErrorNumber::LogNotPositive);
    if (result == editors::Autoscaled::NoData)
        set_default_limits(scale);
    return result == editors::Autoscaled::Done;
}

} // namespace

void scale_automatic_axes(SharedRecord& record) {
    const bool left_settled = settle_limits(record.g2d, AxisId::LeftY);
    settle_limits(record.g2d, AxisId::LowerX);
    const bool right_settled = settle_limits(record.g2d, AxisId::RightY);

    auto& scales = deref(record.g2d.general_record).scales;
    if (!right_settled)
        editors::copy_scale_to(scales[AxisId::LeftY], scales[AxisId::RightY]);
    if (!left_settled)
        editors::copy_scale_to(scales[AxisId::RightY], scales[AxisId::LeftY]);
}

} // namespace nuv::auxiliary
