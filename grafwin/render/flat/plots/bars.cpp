/*
 * Draws a plot's bars, each from a foot on an edge of the data area or at the plot's level to the
 * point itself. The connecting line comes first and the markers last, so bars cover the one and
 * lie under the other.
 */
#include "grafwin/render/flat/plots/plots.hpp"

namespace nuv::grafwin {
namespace {

bool lies(PlotType2D type) {
    return type == PlotType2D::BarLeftY || type == PlotType2D::BarRightY;
}

/// Where the bar to a point starts.
Point foot_of(const PlotView& view, Point tip) {
    const Rect area = view.panel.frame.data_area();
    switch (view.plot.type) {
    case PlotType2D::BarLeftY: return {area.x1, tip.y};
    case PlotType2D::BarRightY: return {area.x2, tip.y};
    case PlotType2D::BarTop: return {tip.x, area.y2};
    // The level goes through the same Y scale as the points, so bars reach up or down from it.
    case PlotType2D::BarDev: return {tip.x, g2d_y_to_device(view, view.plot.level)};
    default: return {tip.x, area.y1};
    }
}

/// Half the thickness of a lying bar, from the left or right Y scale that its type names, as the graph has them.
int half_lying_width(const PlotView& view) {
    const AxisId named = view.plot.type == PlotType2D::BarLeftY ? AxisId::LeftY : AxisId::RightY;
    const ScaleRecord& scale = deref(view.graph.general_record).scales[named];
    const double height = height_of(view.panel.frame.data_area());
    // The width is in units of the scale: 0.5 on a scale from 0 to 10 over a height of 400 gives
    // 20, and half of that is 10. The absolute value keeps it positive on a scale that runs
    // backwards.
    return float_to_device(std::abs(height * view.plot.width / (scale.max - scale.min)) / 2);
}

} // namespace

void g2d_draw_bars(const PlotView& view) {
    const PlotRecord2D& plot = view.plot;
    g2d_draw_connecting_line(view);
    // Only the axis across the bar gets an offset, so the box's ends stay exactly at foot and tip.
    const Point half_width =
        lies(plot.type) ? Point{0, half_lying_width(view)} : Point{half_box_width(view, view.x), 0};
    for (const PlotPoint& point : view.with_bars(view.points)) {
        const PlotRecord2D& style = view.style_of_case(point.index);
        const Point tip = view.to_device(point);
        const Point foot = foot_of(view, tip);
        if (plot.bar_style == BarStyle::Line)
            view.draw_line(std::array{tip, foot}, {style.line.type, style.line.colour, plot.line.width});
        else
            view.draw_box(rect_between(foot - half_width, tip + half_width), style.fill);
    }
    if (plot.markers_on && plot.type != PlotType2D::BarDev)
        g2d_draw_points(view);
}

} // namespace nuv::grafwin
