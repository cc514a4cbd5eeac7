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
        std::vector<Point>& piece = pieces.back();
        const Point place = view.to_device(point);
        if (view.plot.type == PlotType2D::Step && !piece.empty())
            piece.push_back({place.x, piece.back().y});
        piece.push_back(place);
    }
    return pieces;
}

/// The area reaches down to the device's edge, and the frame clips it.
void draw_area(const PlotView& view, std::vector<Point> outline) {
    outline.insert(outline.begin(), {outline.front().x, 0});
    outline.push_back({outline.back().x, 0});
    view.canvas.device.set_fill(view.plot.fill);
    view.canvas.device.fill_area(outline);
    view.draw_line(outline, view.plot.line);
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
    for (const std::vector<Point>& piece : pieces_of(view)) {
        if (view.plot.area_on && !piece.empty())
            draw_area(view, piece);
        else
            view.draw_line(piece, view.plot.line);
    }
    if (view.plot.markers_on) {
        clear_under_markers(view);
        g2d_draw_points(view);
    }
}

} // namespace nuv::grafwin
