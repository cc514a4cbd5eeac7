#include "common/graph/cases.hpp"
#include "common/graph/fatal_error.hpp"
#include "common/text/strings.hpp"
#include "grafwin/render/device/angles.hpp"
#include "grafwin/render/flat/plots/case_fills.hpp"
#include "grafwin/render/flat/plots/plots.hpp"

namespace nuv::grafwin {
namespace {

/// The radius of a pie in thicknesses, and that of its labels in radii.
constexpr int thicknesses_in_radius = 5;
constexpr double label_radius = 1.1;

/// One value of the pie, in case order. Its angle is its share of the turn, truncated; the truncated parts stay empty.
struct PieSlice {
    double percentage;
    std::optional<CaseFill> fill; ///< None for a case that is left out, whose share stays empty.
    int index;
    int angle;
};

/// Layout angles run clockwise from 12 o'clock; a slice from one to a greater one.
struct LayoutSweep {
    int from, to;
};

/// The device counts counter-clockwise from 3 o'clock.
int device_angle(int layout) {
    return ((quarter_turn - layout) % full_turn + full_turn) % full_turn;
}

/// The top face of the pie, and how far its side reaches down.
struct PieShape {
    Ellipse top;
    int thickness = 0;
};

/// Ends the program with `ErrorNumber::PieOutOfFrame` when the pie reaches out of the frame.
PieShape pie_shape(const PlotView& view) {
    const PieGeometry& pie = view.plot.pie;
    const Rect area = view.panel.frame.data_area();
    const int width = width_of(area);
    const int height = height_of(area);
    PieShape shape;
    int& radius = shape.top.ry;
    radius = float_to_device(height * pie.y_radius() * 0.01);
    shape.top.rx = pie.x_radius != 0 ? float_to_device(width * pie.x_radius * 0.01) : radius;
    if (pie.y_radius() == 0 && pie.x_radius == 0) {
        radius = shape.top.rx = std::min(height, width) / 3;
        const int thickness = pie.thick() ? radius / thicknesses_in_radius : 0;
        // A pie with a side is centred with its side.
        const int centre_y =
            pie.thick() ? area.y2 + (thickness + 2 * radius - height) / 2 - radius : area.y1 + height / 2;
        shape.top.centre = {area.x1 + width / 2, centre_y};
    } else {
        shape.top.centre = view.to_device({pie.centre_x, pie.centre_y});
    }
    shape.thickness = pie.thick() ? radius / thicknesses_in_radius : 0;

    const Point centre = shape.top.centre;
    if (centre.y - radius < area.y1 || centre.y + radius > area.y2 || centre.x - shape.top.rx < area.x1 ||
        centre.x + shape.top.rx > area.x2)
        fatal_error(ErrorNumber::PieOutOfFrame);
    return shape;
}

/// The values that are not negative, each with its fill, which cases without one take from the automatic series.
std::vector<PieSlice> pie_slices(const PlotView& view) {
    std::vector<PlotPoint> values;
    std::size_t cursor = 0;
    while (const std::optional<PlotPoint> value = pie_next_value(view, cursor))
        if (value->y >= 0)
            values.push_back(*value);
    double total = 0;
    for (const PlotPoint& value : values)
        total += value.y;
    if (total == 0)
        return {};
    CaseFills fills(view);
    std::vector<PieSlice> slices;
    for (const PlotPoint& value : values)
        slices.push_back({.percentage = value.y / total * 100,
                          .fill = fills.take(value.index),
                          .index = value.index,
                          .angle = float_to_offset(value.y / total * full_turn)});
    return slices;
}

/// Which slice is drawn first, and where: the one at 12 o'clock.
std::pair<std::size_t, LayoutSweep> first_slice(std::span<const PieSlice> slices, int start) {
    const std::size_t last = slices.size() - 1;
    if (start == 0) {
        if (slices.front().angle <= half_turn)
            return {0, {0, slices.front().angle}};
        return {last, {full_turn - slices[last].angle, full_turn}};
    }
    int from = start;
    for (std::size_t i = 0; i < slices.size(); ++i) {
        if (from + slices[i].angle >= full_turn)
            return {i, {from, from + slices[i].angle - full_turn}};
        from += slices[i].angle;
    }
    return {last, {from - slices[last].angle, from}};
}

/// Draws the slices of one pie and their labels.
class PiePainter {
public:
    PiePainter(const PlotView& view, PieShape shape) : view_(view), shape_(shape) {}

    void draw_slice(const PieSlice& slice, LayoutSweep sweep) const;

private:
    Point along(int angle, double radius, Point from) const;
    Point on_rim(Point centre, int angle) const { return centre + point_on_top(angle); }
    Point point_on_top(int angle) const;
    void draw_sides(Point centre, int start, int end) const;
    void draw_side(std::vector<Point> top_edge) const;
    void draw_label(const PieSlice& slice, Point centre, int middle) const;

    const PlotView& view_;
    PieShape shape_;
};

void PiePainter::draw_slice(const PieSlice& slice, LayoutSweep sweep) const {
    if (!slice.fill || slice.percentage == 0)
        return;
    Device& device = view_.canvas.device;
    device.set_fill(slice.fill->style);

    const int end = device_angle(sweep.from);
    const int start = device_angle(sweep.to);
    int middle = (end + start + (end < start ? full_turn : 0)) / 2;
    if (middle > full_turn)
        middle -= full_turn;
    const Point centre =
        slice.fill->exploded ? along(middle, view_.canvas.lengths().gap_m20, shape_.top.centre) : shape_.top.centre;
    const bool whole = slice.percentage >= 100;
    const int sweep_end = whole ? start + full_turn - 1 : end;
    if (shape_.thickness > 0)
        draw_sides(centre, start, whole ? sweep_end : start + (end - start + full_turn) % full_turn);
    const LineStyle& line = view_.plot.line;
    device.set_line_style({LineType::Solid, line.colour, line.width});

    const Ellipse top{centre, shape_.top.rx, shape_.top.ry};
    if (whole && top.rx == top.ry)
        device.circle(centre, top.ry);
    else
        device.elliptic_pie(top, {start, sweep_end});
    draw_label(slice, centre, middle);
}

/// A point at a distance along a direction; across an elliptical pie the distance stretches with its width.
Point PiePainter::along(int angle, double radius, Point from) const {
    const RealPoint direction = direction_of(angle);
    const double stretch = shape_.top.ry > 0 ? static_cast<double>(shape_.top.rx) / shape_.top.ry : 1;
    return from + Point{float_to_offset(direction.x * radius * stretch), float_to_offset(direction.y * radius)};
}

Point PiePainter::point_on_top(int angle) const {
    const RealPoint direction = direction_of(angle);
    return {float_to_offset(direction.x * shape_.top.rx), float_to_offset(direction.y * shape_.top.ry)};
}

/// The cut faces that look to the front, and the rim where it lies in the front half. `end` may pass a full turn.
void PiePainter::draw_sides(Point centre, int start, int end) const {
    const bool whole = end - start >= full_turn - 1;
    const auto right_half = [](int angle) { return angle < quarter_turn || angle >= 3 * quarter_turn; };
    if (!whole && right_half(start))
        draw_side({centre, on_rim(centre, start)});
    if (!whole && !right_half(end % full_turn))
        draw_side({on_rim(centre, end % full_turn), centre});
    for (const int front : {half_turn, half_turn + full_turn}) {
        const int from = whole ? half_turn : std::max(start, front);
        const int to = whole ? full_turn : std::min(end, front + half_turn);
        if (from < to) {
            constexpr int segments = 100;
            std::vector<Point> edge;
            for (int i = 0; i <= segments; ++i)
                edge.push_back(on_rim(centre, from + (to - from) * i / segments));
            draw_side(std::move(edge));
        }
        if (whole)
            break;
    }
}

/// The face that hangs from an edge of the top. A cut face is outlined but along its top edge.
void PiePainter::draw_side(std::vector<Point> top_edge) const {
    const Point depth{0, shape_.thickness};
    std::vector<Point> outline = top_edge;
    for (std::size_t i = top_edge.size(); i-- > 0;)
        outline.push_back(top_edge[i] - depth);
    Device& device = view_.canvas.device;
    device.fill_area(outline);
    device.set_line_style(thin_line(device.fill().colour));
    outline.push_back(outline.front());
    if (top_edge.size() == 2)
        outline.erase(outline.begin());
    device.polyline(outline);
}

/// The label stands beyond the rim in the middle of the slice, turned towards it in eight sectors.
void PiePainter::draw_label(const PieSlice& slice, Point centre, int middle) const {
    constexpr int eighth = full_turn / 8;
    constexpr std::array<std::pair<HAlign, VAlign>, 8> alignments{{
        {HAlign::Left, VAlign::Half},
        {HAlign::Left, VAlign::Bottom},
        {HAlign::Centre, VAlign::Bottom},
        {HAlign::Right, VAlign::Bottom},
        {HAlign::Right, VAlign::Half},
        {HAlign::Right, VAlign::Top},
        {HAlign::Centre, VAlign::Top},
        {HAlign::Left, VAlign::Top},
    }};
    const auto [horizontal, vertical] = alignments[((middle + eighth / 2) / eighth) % alignments.size()];
    TextLayer& text = view_.canvas.text;
    text.set_alignment(horizontal, vertical);

    Point place = along(middle, float_to_offset(label_radius * shape_.top.ry), centre);
    if (middle >= half_turn)
        place.y -= shape_.thickness;
    std::string label = case_label_text(view_.graph, slice.index);
    const FiguresMode mode = view_.plot.figures.mode;
    if (mode != FiguresMode::None && mode != FiguresMode::Labels)
        label += formatted(" %.2f %%", slice.percentage);
    text.draw(place, label);
}

/// The slices on one side of the first, which are drawn one by one away from it.
class SliceChain {
public:
    SliceChain(std::span<const PieSlice> slices, std::size_t first, int angle, bool clockwise)
        : slices_(slices), at_(first), angle_(angle), clockwise_(clockwise) {}

    const PieSlice& next() const { return slices_[next_index()]; }
    /// Whether the next slice lies wholly on the chain's side of 6 o'clock.
    bool next_on_own_side() const {
        return clockwise_ ? angle_ + next().angle <= half_turn : angle_ - next().angle >= half_turn;
    }
    void draw_next(const PiePainter& painter) {
        const PieSlice& slice = next();
        const int far = clockwise_ ? angle_ + slice.angle : angle_ - slice.angle;
        painter.draw_slice(slice, clockwise_ ? LayoutSweep{angle_, far} : LayoutSweep{far, angle_});
        angle_ = far;
        at_ = next_index();
    }

private:
    std::size_t next_index() const { return (at_ + (clockwise_ ? 1 : slices_.size() - 1)) % slices_.size(); }

    std::span<const PieSlice> slices_;
    std::size_t at_;
    int angle_;
    bool clockwise_;
};

/// From the slice at 12 o'clock, one chain goes on anticlockwise and one clockwise, taking turns. Each draws a slice
/// once it lies wholly on its side of 6 o'clock, so that the slice at the front comes last.
void draw_in_order(const PiePainter& painter, std::span<const PieSlice> slices, int start) {
    const auto [first, first_sweep] = first_slice(slices, start);
    painter.draw_slice(slices[first], first_sweep);

    const int clockwise_from = first_sweep.to % full_turn;
    int anticlockwise_from = first_sweep.from;
    while (anticlockwise_from <= clockwise_from)
        anticlockwise_from += full_turn;
    SliceChain left(slices, first, anticlockwise_from, false);
    SliceChain right(slices, first, clockwise_from, true);
    std::size_t remaining = slices.size() - 1;
    const auto take_turn = [&](SliceChain& chain) {
        if (remaining == 0 || !(chain.next_on_own_side() || chain.next().percentage == 0 || remaining == 1))
            return false;
        chain.draw_next(painter);
        --remaining;
        return true;
    };
    while (remaining > 0) {
        const bool left_drew = take_turn(left);
        const bool right_drew = take_turn(right);
        // Where no slice reached 12 o'clock, the chains need not meet at 6 and may both wait.
        if (!left_drew && !right_drew) {
            left.draw_next(painter);
            --remaining;
        }
    }
}

} // namespace

std::optional<PlotPoint> pie_next_value(const PlotView& view, std::size_t& cursor) {
    while (cursor < view.points.size()) {
        const PlotPoint& point = view.points[cursor++];
        if (view.y.contains(point.y))
            return point;
    }
    return std::nullopt;
}

void g2d_draw_pie(const PlotView& view) {
    const PieShape shape = pie_shape(view);
    view.canvas.text.set_style(view.plot.figures.style);
    const std::vector<PieSlice> slices = pie_slices(view);
    if (slices.empty())
        return;
    const int start = (float_to_offset(view.plot.pie.start_angle * 10.0) % full_turn + full_turn) % full_turn;
    const PiePainter painter(view, shape);
    draw_in_order(painter, slices, start);
}

} // namespace nuv::grafwin
