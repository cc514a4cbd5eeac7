#include "common/graph/cases.hpp"
#include "grafwin/render/flat/plots/plots.hpp"
#include "grafwin/render/text/number_text.hpp"

namespace nuv::grafwin {
namespace {

/// On which side of its point a label stands.
struct Side {
    Point direction;
    HAlign horizontal;
    VAlign vertical;
};

constexpr Side above{{0, 1}, HAlign::Centre, VAlign::Bottom};
constexpr Side below{{0, -1}, HAlign::Centre, VAlign::Top};
constexpr Side to_the_right{{1, 0}, HAlign::Left, VAlign::Half};
constexpr Side to_the_left{{-1, 0}, HAlign::Right, VAlign::Half};

Side side_for(PlotType2D type) {
    switch (type) {
    case PlotType2D::BarLeftY: return to_the_right;
    case PlotType2D::BarRightY: return to_the_left;
    case PlotType2D::BarTop: return below;
    default: return above;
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

/// A label near the edge of the frame moves inwards rather than be cut off.
void draw_label(const PlotView& view, const PlotPoint& point, Side side) {
    if (!view.in_window(point))
        return;
    TextLayer& text = view.canvas.text;
    const std::string label = label_of(view, point);
    const int gap = view.canvas.lengths().gap_m6;
    Point anchor = view.to_device(point) + Point{side.direction.x * gap, side.direction.y * gap};

    const Size half{text.width(label) / 2, text.height() / 2};
    const Point middle = anchor + Point{side.direction.x * half.width, side.direction.y * half.height};
    if (const Rect room = inset(view.panel.frame.inside(), half); !is_empty(room))
        anchor =
            anchor + Point{std::clamp(middle.x, room.x1, room.x2), std::clamp(middle.y, room.y1, room.y2)} - middle;
    text.set_alignment(side.horizontal, side.vertical);
    text.draw(anchor, label);
}

void label_ranges(const PlotView& view) {
    const bool upright = view.plot.type == PlotType2D::MinMaxX;
    for (const auto& [own, partner] : paired_ranges(view)) {
        const bool own_greater = upright ? own.y >= partner.y : own.x >= partner.x;
        draw_label(view, own_greater ? own : partner, upright ? above : to_the_right);
        if (view.plot.figures.mode != FiguresMode::Labels)
            draw_label(view, own_greater ? partner : own, upright ? below : to_the_left);
    }
}

} // namespace

void g2d_point_labels(const PlotView& view) {
    view.canvas.text.set_style(view.plot.figures.style);
    if (is_range_type(view.plot.type))
        label_ranges(view);
    else
        for (const PlotPoint& point : view.points)
            draw_label(view, point, side_for(view.plot.type));
}

} // namespace nuv::grafwin
