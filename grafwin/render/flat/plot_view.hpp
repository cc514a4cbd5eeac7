#pragma once

#include "grafwin/render/frame/frame_state_2d.hpp"

namespace nuv::grafwin {

/// The cases of one panel of a categorized graph, which are stored together.
struct CaseRun {
    int first = 0, count = 0;
};

/// One of the frames of a 2D graph, as the plots see it.
struct Panel {
    const GraphContext& graph;
    const FrameState2D& frame;
    std::optional<CaseRun> cases{}; ///< Set in a categorized graph.
    bool repeats = false;           ///< The plots have been drawn in another frame already.
};

/// A point that is not missing.
struct PlotPoint : RealPoint {
    int index;      ///< Of its case.
    bool after_gap; ///< The point before it is missing.
};

/// The points of a plot, or of a run of its cases.
std::vector<PlotPoint> plot_points(const PlotRecord2D& plot, std::optional<CaseRun> cases);

/// The two scales that place a plot's points: the lower X axis, and the Y axis that the plot uses.
struct PlotScaling2D {
    AxisMap x, y;

    bool in_window(RealPoint point) const { return x.contains(point.x) && y.contains(point.y); }
    bool can_map(RealPoint point) const { return x.can_map(point.x) && y.can_map(point.y); }
    Point to_device(RealPoint point) const;
};

/// Where a plot's x or y lies on the device, unrounded, and beyond the device where the value lies beyond it.
double g2d_x_to_device_real(const PlotScaling2D& scaling, double x);
double g2d_y_to_device_real(const PlotScaling2D& scaling, double y);
/// The same places truncated, and kept on the device.
int g2d_x_to_device(const PlotScaling2D& scaling, double x);
int g2d_y_to_device(const PlotScaling2D& scaling, double y);

/// One plot in one frame: its record, its points and the two scales that place them.
struct PlotView : PlotScaling2D {
    PlotView(const Panel& in, int plot_slot);

    const Panel& panel;
    Canvas& canvas;
    const Graph2D& graph;
    int slot;
    PlotRecord2D& plot;
    std::vector<PlotPoint> points;

    using PlotScaling2D::to_device;
    std::vector<Point> to_device(std::span<const PlotPoint> some) const;

    /// The points that lie on both scales.
    std::vector<PlotPoint> points_in_window() const;
    /// Those of some points that get a bar or a range: the ones in the window, and in a categorized graph also the
    /// ones beyond it, whose bars are clipped.
    std::vector<PlotPoint> with_bars(std::vector<PlotPoint> some) const;

    /// The record whose style a case is drawn in. When the graph marks cases, the others take the next slot's.
    const PlotRecord2D& style_of_case(int index) const;
    /// The record in a slot; the plot's own when there is none.
    const PlotRecord2D& other_plot(int other_slot) const;

    /// Joins points in a style, unless its type is `LineType::Off`.
    void draw_line(std::span<const Point> line, LineStyle style) const;
    /// A box in a fill, outlined in the plot's line style.
    void draw_box(Rect box, FillStyle fill) const;
};

/// The pieces of a curve between the points that have no place on the scales.
using CurvePieces = std::vector<std::vector<Point>>;
CurvePieces curve_to_device(const PlotView& view, std::span<const RealPoint> curve);

} // namespace nuv::grafwin
