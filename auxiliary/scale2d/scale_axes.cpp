#include "auxiliary/scale2d/scale_axes.hpp"

#include "editors/shared/program/error_exit.hpp"
#include "editors/shared/scaling/autoscale.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::auxiliary {

namespace {

/// Scales an axis from its data when its mode is automatic. True when it is automatic but has no data, and so took
/// the default limits. A logarithmic axis over data that are not all positive is made linear and ends the program,
/// before the axes after it.
bool scale_automatic_axis(const Graph2D& graph, AxisId axis) {
    ScaleRecord& scale = deref(graph.general_record).scales[axis];
    if (!scale.automatic())
        return false;
    switch (editors::axis_autoscale(graph, axis, scale)) {
    case editors::Autoscaled::Done: return false;
    case editors::Autoscaled::LogNotPositive: editors::exit_with_error(ErrorNumber::LogNotPositive);
    case editors::Autoscaled::NoData: break;
    }
    editors::scale2d_default_limits(scale);
    return true;
}

} // namespace

void scale_automatic_axes(SharedRecord& record) {
    const Graph2D& graph = record.g2d;
    const bool left_without_data = scale_automatic_axis(graph, AxisId::LeftY);
    scale_automatic_axis(graph, AxisId::LowerX);
    const bool right_without_data = scale_automatic_axis(graph, AxisId::RightY);

    // A Y axis without data repeats the other one, the right axis first.
    auto& scales = deref(graph.general_record).scales;
    if (right_without_data)
        editors::copy_scale_to(scales[AxisId::LeftY], scales[AxisId::RightY]);
    if (left_without_data)
        editors::copy_scale_to(scales[AxisId::RightY], scales[AxisId::LeftY]);
}

} // namespace nuv::auxiliary
