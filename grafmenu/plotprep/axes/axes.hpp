#pragma once

#include "grafmenu/plotprep/axes/nice_scale.hpp"
#include "grafmenu/plotprep/builders/builder_2d.hpp"
#include "grafmenu/plotprep/builders/builder_3d.hpp"
#include "grafmenu/plotprep/builders/plot_settings.hpp"
#include "grafmenu/plotprep/labels/axis_labels.hpp"

/// The scales and labels that the plot routines give their axes.
namespace nuv::grafmenu {

/// The ticks of an axis of boundaries or of cases, which has nothing to mark between its steps.
inline constexpr TickOptions plain_ticks{
    .major_size = 2, .major_kind = TickKind::Inside, .minor_size = 0, .minor_kind = TickKind::Off};

/// A linear scale over a span.
ScaleRecord linear_scale(AxisSpan span, ScalingMode mode = ScalingMode::ManualFromZero);

/// The scale between the user's own limits.
ScaleRecord scale_between(const RealOption& min, const RealOption& max);

/// Writes texts along an axis of a 2D or a 3D graph in place of its numbers. False when there are none, or no room
/// for them.
template <class Graph, class Axis>
bool place_axis_labels(Graph& graph, Axis axis, std::span<const AxisLabel> labels) {
    bool placed = false;
    for (const AxisLabel& label : labels)
        placed |= graph.add_axis_label(axis, label.position, label.text);
    return placed;
}

/// The same with the value labels of a slot's variable, if the user asks for alphanumeric category values. The axis
/// keeps its ticks.
template <class Graph, class Axis>
bool place_value_labels(const Preparation& prep, Graph& graph, Axis axis, const Slot& slot) {
    return prep.options.alpha_categories && place_axis_labels(graph, axis, axis_value_labels(prep, slot));
}

/// Scales an axis to show points of that range with a margin: a whole step where the axis has labels, else 5 per cent
/// and on to round values. Place the labels first.
void scale_axis_for_points(Builder2D& graph, AxisId axis, ValueRange range);

} // namespace nuv::grafmenu
