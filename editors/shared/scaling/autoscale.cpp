/*
 * Finds the range of the data on an axis and has `choose_tick_step` turn it into limits and a
 * step. The 2D and 3D entry points differ only in how they collect the range; both end in
 * `scale_to`, which deals with missing data and with logarithmic scales.
 */
#include "editors/shared/scaling/autoscale.hpp"

#include "common/graph/plots.hpp"
#include "common/graph/point_list.hpp"

namespace nuv::editors {
namespace {

// The first interval becomes the range as it is, so an empty range needs no starting values that
// could pass for data.
void include(std::optional<DataRange>& range, float lo, float hi) {
    range = range ? DataRange{std::min(range->lo, lo), std::max(range->hi, hi)} : DataRange{lo, hi};
}

std::optional<DataRange> spec3d_data_range(const Graph3D& graph, Axis3D axis) {
    std::optional<DataRange> range;
    for (const FarPtr<Plot3DRecord> pointer : graph.plots()) {
        const Plot3DRecord& plot = deref(pointer);
        if (!plot.values[axis])
            continue;
        for (const float value : deref(plot.values[axis], plot.value_count))
            if (!is_missing_value(value))
                include(range, value, value);
    }
    return range;
}

Autoscaled scale_to(const std::optional<DataRange>& data, ScaleRecord& scale) {
    if (!data)
        return Autoscaled::NoData;
    if (choose_tick_step(scale, *data))
        return Autoscaled::Done;
    // The type has to change before the second call, which would otherwise fail on the same data
    // again.
    scale.type = ScaleType::Linear;
    static_cast<void>(choose_tick_step(scale, *data)); // a linear scale takes any data
    return Autoscaled::LogNotPositive;
}

} // namespace

void scale2d_default_limits(ScaleRecord& scale) {
    scale.min = scale.logarithmic() ? 1.0f : 0.0f;
    scale.max = 100;
    scale.step = 25;
}

std::optional<DataRange> axis_data_range(const Graph2D& graph, AxisId axis) {
    const bool along_x = axis == AxisId::LowerX || axis == AxisId::TopX;
    std::optional<DataRange> range;
    float margin = 0; // the widest box so far: later plots keep clear of the frame by as much
    for (std::size_t slot = 0; slot < graph.plots().size(); ++slot) {
        const PlotRecord2D& plot = deref(graph.plots()[slot]);
        // For an X axis every shown plot counts, whichever of the two is asked for; for a Y axis
        // only the plots assigned to it do.
        if (!plot_shows_points(graph, static_cast<int>(slot)) || (!along_x && plot.y_axis() != axis))
            continue;
        const BoxMargins margins = box_margins(plot);
        for (const PointXY point : PointList::open_first(plot).read_valid()) {
            // Raised inside the loop, so a plot without valid points adds no margin. With a margin
            // of 0.5, points at 2 and 8 give 1.5 to 8.5; a later plot with a margin of 0.2 still
            // widens its points by 0.5.
            margin = std::max(margin, along_x ? margins.x : margins.y);
            const float value = along_x ? point.x : point.y;
            include(range, value - margin, value + margin);
        }
    }
    return range;
}

Autoscaled axis_autoscale(const Graph2D& graph, AxisId axis, ScaleRecord& scale) {
    return scale_to(axis_data_range(graph, axis), scale);
}

Autoscaled spec3d_autoscale(const Graph3D& graph, Axis3D axis, ScaleRecord& scale) {
    return scale_to(spec3d_data_range(graph, axis), scale);
}

void copy_scale_to(const ScaleRecord& from, ScaleRecord& to) {
    // The old mode is read before the assignment replaces the whole record.
    to = {.type = from.type, .mode = to.mode, .min = from.min, .max = from.max, .step = from.step};
}

} // namespace nuv::editors
