#include "common/graph/cases.hpp"
#include "grafwin/render/flat/plots/plots.hpp"
#include "grafwin/render/text/number_text.hpp"

namespace nuv::grafwin {
namespace {

/// The label of a bar stands beyond its tip.
LabelSide side_for(const PlotRecord2D& plot, RealPoint point) {
    switch (plot.type) {
    case PlotType2D::BarLeftY: return LabelSide::Right;
    case PlotType2D::BarRightY: return LabelSide::Left;
    case PlotType2D::BarTop: return LabelSide::Below;
    case PlotType2D::BarDev: return point.y < plot.level ? LabelSide::Below : LabelSide::Above;
    default: return LabelSide::Above;
    }
}

/// Whether the plot's points have markers, which the labels of the other points had best leave free.
bool shows_markers(const PlotRecord2D& plot) {
    if (plot.marker.type == MarkerType::None)
        return false;
    switch (plot.type) {
    case PlotType2D::Scatter:
    case PlotType2D::Voronoi: return true;
    case PlotType2D::Line:
    case PlotType2D::Step: return plot.markers_on;
    default: return plot.markers_on && is_bar_type(plot.type) && plot.type != PlotType2D::BarDev;
    }
}

std::string label_of(const PlotView& view, const PlotPoint& point) {
    switch (view.plot.figures.mode) {
    case FiguresMode::OnlyX: return format_number(point.x);
    case FiguresMode::OnlyY: return format_number(point.y);
    case FiguresMode::XY: return format_point({point.x, point.y});
    case FiguresMode::Labels: return case_label_text(view.graph, point.index);
    default: return {};
    }
}

} // namespace

void g2d_point_labels(const PlotView& view, LabelPlacer& labels) {
    if (shows_markers(view.plot)) {
        const int reach = view.canvas.markers.radius(view.plot.marker);
        for (const Point place : view.to_device(view.points_in_window()))
            labels.avoid(inset(rect_between(place, place), -reach));
    }
    view.canvas.text.set_style(view.plot.figures.style);
    const auto label = [&](const PlotPoint& point, LabelSide side) {
        if (view.in_window(point))
            labels.draw(view.to_device(point), label_of(view, point), side);
    };
    if (!is_range_type(view.plot.type)) {
        for (const PlotPoint& point : view.points)
            label(point, side_for(view.plot, point));
        return;
    }
    const bool upright = view.plot.type == PlotType2D::MinMaxX;
    for (const auto& [own, partner] : paired_ranges(view)) {
        const bool own_greater = upright ? own.y >= partner.y : own.x >= partner.x;
        label(own_greater ? own : partner, upright ? LabelSide::Above : LabelSide::Right);
        if (view.plot.figures.mode != FiguresMode::Labels)
            label(own_greater ? partner : own, upright ? LabelSide::Below : LabelSide::Left);
    }
}

} // namespace nuv::grafwin
