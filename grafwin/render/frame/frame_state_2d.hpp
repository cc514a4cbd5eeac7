#pragma once

#include "grafwin/render/frame/axis_map.hpp"
#include "grafwin/render/frame/frame_layout.hpp"
#include "grafwin/render/graph_context.hpp"

#include <functional>

namespace nuv::grafwin {

/// The four axes round a plot rectangle, with their gridlines, ticks, values and control limits.
class FrameState2D {
public:
    FrameState2D(Canvas& canvas, const GeneralRecord2D& general, const FrameLayout& layout);

    /// What the scales span.
    Rect data_area() const { return data_; }
    /// What lies between the axes. Plots are clipped to it.
    Rect inside() const { return inset(axes_, canvas_.device.units_per_pixel()); }
    AxisMap map(AxisId axis) const;
    /// What drawing objects need to follow the data.
    GraphScaling scaling() const;

    /// Draws the frame, and has the plots drawn after the gridlines and before the ticks.
    void draw_plot_frame(const std::function<void()>& draw_plots) const;

private:
    /// The point at a device coordinate along an axis and at a distance outside it.
    Point beside(AxisId axis, int along, int distance) const;
    int half_line(AxisId axis) const;

    void draw_axis_line(AxisId axis) const;
    void draw_grid() const;
    void draw_axis_ticks(AxisId axis) const;
    void draw_ticks(AxisId axis, std::span<const double> values, TickKind kind, int length) const;
    void draw_reference_lines() const;
    /// The values below or above the plot, in the rows that the layout chose for them.
    void draw_axis_x(AxisId axis) const;
    /// The values left or right of the plot, always upright.
    void draw_axis_y(AxisId axis) const;
    /// Writes the values in the text style and alignment in force.
    void draw_values(AxisId axis, LabelRows rows) const;

    Canvas& canvas_;
    GeneralRecord2D general_;
    FrameLayout layout_;
    Rect data_, axes_;
};

} // namespace nuv::grafwin
