/*
 * Turns value ranges and the user's limits into linear scale records.
 */
#include "grafmenu/plotprep/axes/axes.hpp"

namespace nuv::grafmenu {

ScaleRecord linear_scale(AxisSpan span, ScalingMode mode) {
    return {.type = ScaleType::Linear, .mode = mode, .min = span.start, .max = span.end, .step = span.step};
}

ScaleRecord scale_between(const RealOption& min, const RealOption& max) {
    ValueRange limits{min.value_or(0), max.value_or(0)};
    // Written as a negation so that a width that is not a number is widened too. Limits 5 and 5
    // become 4.95 and 5.05.
    if (!(limits.width() > 0))
        limits = range_widen(limits, point_margin);
    // Only the step is taken from the nice scale; the user's ends stay. Limits 0 and 10 give step
    // 2.
    return linear_scale({.start = limits.min, .end = limits.max, .step = axis_nice_scale(limits).step});
}

void scale_axis_for_points(Builder2D& graph, AxisId axis, ValueRange range) {
    const AxisSpan whole_steps{.start = range.min - 1, .end = range.max + 1, .step = 1};
    // Text mode is set by adding labels, hence labels first. Points 1 to 4 then get 0 to 5 in
    // steps of 1. For numbers so large that single precision loses the 1, the ordinary scale takes
    // over.
    const bool labelled = graph.axis(axis).values_mode == ValuesMode::Text && whole_steps.start < whole_steps.end;
    graph.scale(axis) = linear_scale(labelled ? whole_steps : scale_with_margin(range));
}

} // namespace nuv::grafmenu
