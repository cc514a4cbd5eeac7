#include "grafwin/render/flat/plots/plots.hpp"

namespace nuv::grafwin {
namespace {

/// The device units that each size step adds to half the side of a clearing square.
constexpr int clearing_unit = 100;

/// A missing point breaks the line; one outside the window is passed over.
CurvePieces pieces_of(const PlotView& view) {
    CurvePieces pieces(1);
    for (const PlotPoint& point : view.points) {
        if (point.after_gap)
            pieces.emplace_back();
        if (!view.in_window(point))
            continue;
        pieces.back().push_back(view.to_device(point));
    }
    std::erase_if(pieces, [](const std::vector<Point>& piece) { return piece.empty(); });
    return pieces;
}

/// How far one case lies from the next, towards the end of the plot.
Point last_stride(const PlotView& view) {
    if (view.points.size() < 2)
        return {};
    const PlotPoint& last = view.points.back();
    const PlotPoint& before = view.points[view.points.size() - 2];
    if (!view.can_map(last) || !view.can_map(before))
        return {};
    const Point distance = view.to_device(last) - view.to_device(before);
    return {distance.x / (last.index - before.index), distance.y / (last.index - before.index)};
}

/// Each value holds until the next case. So does the last, which would not show without a tread of its own.
std::vector<Point> steps_through(const PlotView& view, std::span<const Point> places) {
    const bool upwards = view.panel.graph.record.horizontal;
    std::vector<Point> steps;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Point next = i + 1 < places.size() ? places[i + 1] : places[i] + last_stride(view);
        steps.push_back(places[i]);
        steps.push_back(upwards ? Point{places[i].x, next.y} : Point{next.x, places[i].y});
    }
    return steps;
}

/// The area reaches down to the device's edge, and the frame clips it.
void draw_area(const PlotView& view, std::vector<Point> outline) {
    outline.insert(outline.begin(), {outline.front().x, 0});
    outline.push_back({outline.back().x, 0});
    view.canvas.device.set_fill(view.plot.fill);
    view.canvas.device.fill_area(outline);
    view.draw_line(outline, view.plot.line);
}

/// A value between two gaps has no line to show it.
void draw_lone_point(const PlotView& view, Point place) {
    if (view.plot.line.type != LineType::Off && !view.plot.markers_on)
        view.canvas.markers.draw({MarkerType::FilledCircle, view.plot.line.colour, 0}, place);
}

void clear_under_markers(const PlotView& view) {
    const int half_side = clearing_unit * std::min<int>(view.plot.clearing_size, size_step_count - 1);
    if (half_side == 0)
        return;
    for (const Point place : view.to_device(view.points_in_window()))
        view.draw_box(inset({place.x, place.y, place.x, place.y}, -half_side), {hollow_pattern, view.plot.line.colour});
}

} // namespace

void g2d_draw_line(const PlotView& view) {
    for (const std::vector<Point>& places : pieces_of(view)) {
        const std::vector<Point> piece = view.plot.type == PlotType2D::Step ? steps_through(view, places) : places;
        if (view.plot.area_on)
            draw_area(view, piece);
        else if (places.size() == 1 && piece.front() == piece.back())
            draw_lone_point(view, piece.front());
        else
            view.draw_line(piece, view.plot.line);
    }
    if (view.plot.markers_on) {
        clear_under_markers(view);
        g2d_draw_points(view);
    }
}

} // namespace nuv::grafwin
