/*
 * Keeps each 3D axis' limits in step with its scaling mode. A change of mode moves the limits
 * between the scale in use and its manual copy, then has an automatic axis scaled from the data.
 * Scaling can itself change the mode or throw.
 */
#include "editors/spec3d/scales.hpp"

#include "editors/shared/scaling/autoscale.hpp"
#include "editors/spec3d/field_numbers.hpp"
#include "records/images.hpp"

namespace nuv::editors {

namespace {

// The mode is left alone; the callers decide it.
void copy_limits(const ScaleRecord& from, ScaleRecord& to) {
    to.min = from.min;
    to.max = from.max;
    to.step = from.step;
}

/// Whether the copy was ever filled. Otherwise the automatic limits are the better start for manual ones.
bool holds_limits(const ScaleRecord& manual) {
    constexpr ScaleRecord untouched = graph_3d_image().manual_scales[Axis3D::X];
    // A step of 0 counts as never filled. The X axis' initial copy is the pattern for whichever
    // axis is asked about.
    return manual.step != 0 && !std::ranges::equal(stored_bytes(manual), stored_bytes(untouched));
}

} // namespace

void spec3d_rescale(Graph3D& graph, Axis3D axis) {
    ScaleRecord& scale = graph.scales[axis];
    if (!scale.automatic())
        return;
    switch (spec3d_autoscale(graph, axis, scale)) {
    case Autoscaled::Done: break;
    case Autoscaled::NoData: scale.mode = ScalingMode::ManualFromZero; break;
    case Autoscaled::LogNotPositive:
        raise_settings_error(RequestCode::GeneralLayout, field_3d::scale_type[axis], ErrorNumber::LogNotPositive);
    }
}

void spec3d_autoscale_all(Graph3D& graph) {
    // An axis that throws ends the loop, so the axes after it are not rescaled.
    for (const Axis3D axis : all_axes_3d)
        spec3d_rescale(graph, axis);
}

void spec3d_scale_mode_changed(Graph3D& graph, Axis3D axis, ScalingMode mode) {
    ScaleRecord& scale = graph.scales[axis];
    ScaleRecord& manual = graph.manual_scales[axis];
    const bool was_automatic = scale.automatic();
    scale.mode = mode;
    if (scale.automatic() && !was_automatic) {
        // The manual limits must be saved before spec3d_rescale, which works on the same scale.
        copy_limits(scale, manual);
        spec3d_rescale(graph, axis);
    } else if (!scale.automatic() && was_automatic && holds_limits(manual)) {
        copy_limits(manual, scale);
    }
}

} // namespace nuv::editors
