#pragma once

#include "grafwin/render/flat/plot_view.hpp"

/// The kinds of 2D plot, and what may be added to them. Each has a file of its own.
namespace nuv::grafwin {

/// Draws every plot of the graph into a frame, each with its fit, ellipse and point labels.
void g2d_draw_plots(const Panel& panel);

/// Whether a slot has anything to show: a plot type, or a custom function, which needs no data.
bool is_shown(const PlotRecord2D& plot);

/// A marker at each point.
void g2d_draw_points(const PlotView& view);
/// A line or steps through the points, perhaps with the area under it.
void g2d_draw_line(const PlotView& view);
/// A bar from a base line to each point.
void g2d_draw_bars(const PlotView& view);
/// A range from each point to the partner plot's point at the same place.
void g2d_draw_ranges(const PlotView& view);
/// The points, and the borders of the region that is nearest to each.
void voronoi_draw(const PlotView& view);
/// The next of a plot's points, from a cursor into them, whose y lies on the Y scale: a value of a pie or a bar of
/// multi-pattern bars. None when no such point is left.
std::optional<PlotPoint> pie_next_value(const PlotView& view, std::size_t& cursor);
/// One pie with a slice for each y that is not negative.
void g2d_draw_pie(const PlotView& view);
/// A bar for each y, side by side across the frame and each in a fill of its own.
void g2d_draw_mpatt_bar(const PlotView& view);

/// The line through the points of a bar or range plot, when it is on.
void g2d_draw_connecting_line(const PlotView& view);
/// Half the device width of the plot's boxes and caps, which lie along the given axis.
int half_box_width(const PlotView& view, const AxisMap& across);

/// The two ends of one range of a MIN-MAX plot.
struct RangeEnds {
    PlotPoint own, partner;
};
/// The points that the plot and its partner have at the same place.
std::vector<RangeEnds> paired_ranges(const PlotView& view);

/// The data ellipse; nothing when its form is not that of one.
void g2d_draw_ellipse(const PlotView& view);
/// The coordinates or the case label beside each point.
void g2d_point_labels(const PlotView& view);

} // namespace nuv::grafwin
