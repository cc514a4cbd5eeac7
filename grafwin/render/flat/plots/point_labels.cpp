#include "common/graph/cases.hpp"
#include "grafwin/render/flat/plots/plots.hpp"
#include "grafwin/render/text/number_text.hpp"

namespace nuv::grafwin {
namespace {

/// On which side of its point a label stands, at the point-label gap from it.
enum class LabelSide { Above, Below, Right, Left };

/// The label of a bar stands beyond its tip; every other label above its point.
LabelSide side_for(PlotType2D type) {
    switch (type) {
    case PlotType2D::BarLeftY: return LabelSide::Right;
    case PlotType2D::BarRightY: return LabelSide::Left;
    case PlotType2D::BarTop: return LabelSide::Below;
    default: return LabelSide::Above;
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

void draw_label(const PlotView& view, const PlotPoint& point, LabelSide side) {
    const int gap = view.canvas.lengths().gap_m6;
    const Point place = view.to_device(point);
    TextLayer& text = view.canvas.text;
    switch (side) {
    case LabelSide::Above:
        text.set_alignment(HAlign::Centre, VAlign::Bottom);
        text.draw(place + Point{0, gap}, label_of(view, point));
        break;
    case LabelSide::Below:
        text.set_alignment(HAlign::Centre, VAlign::Top);
        text.draw(place - Point{0, gap}, label_of(view, point));
        break;
    case LabelSide::Right:
        text.set_alignment(HAlign::Left, VAlign::Half);
        text.draw(place + Point{gap, 0}, label_of(view, point));
        break;
    case LabelSide::Left:
        text.set_alignment(HAlign::Right, VAlign::Half);
        text.draw(place - Point{gap, 0}, label_of(view, point));
        break;
    }
}

/// A range is labelled beyond both of its ends, and named at its greater one.
void draw_range_labels(const PlotView& view) {
    const bool upright = view.plot.type == PlotType2D::MinMaxX;
    for (const auto& [own, partner] : paired_ranges(view)) {
        const bool own_greater = upright ? own.y >= partner.y : own.x >= partner.x;
        draw_label(view, own_greater ? own : partner, upright ? LabelSide::Above : LabelSide::Right);
        if (view.plot.figures.mode != FiguresMode::Labels)
            draw_label(view, own_greater ? partner : own, upright ? LabelSide::Below : LabelSide::Left);
    }
}

} // namespace

void g2d_point_labels(const PlotView& view) {
    view.canvas.text.set_style(view.plot.figures.style);
    if (is_range_type(view.plot.type)) {
        draw_range_labels(view);
        return;
    }
    // Labels may stand beside or beyond the X range, where the frame clips them.
    const LabelSide side = side_for(view.plot.type);
    for (const PlotPoint& point : view.points)
        if (view.y.contains(point.y))
            draw_label(view, point, side);
}

} // namespace nuv::grafwin
