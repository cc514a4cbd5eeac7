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
        if (view.in_window(point))
            pieces.back().push_back(view.to_device(point));
    }
    std::erase_if(pieces, [](const std::vector<Point>& piece) { return piece.empty(); });
    return pieces;
}

/// Each value holds until the next point, where the step rises; the line ends at the last point.
CurvePieces steps_through(const PlotView& view, const CurvePieces& lines) {
    int Point::*const along = view.panel.graph.record.horizontal ? &Point::y : &Point::x;
    CurvePieces pieces;
    for (const std::vector<Point>& places : lines) {
        std::vector<Point>& steps = pieces.emplace_back();
        for (const Point place : places) {
            if (!steps.empty()) {
                Point riser = steps.back();
                riser.*along = place.*along;
                steps.push_back(riser);
            }
            steps.push_back(place);
        }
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

/// Squares in the background colour keep the line out from under the markers.
void clear_under_markers(const PlotView& view) {
    const int half_side = clearing_unit * view.plot.clearing_size;
    if (half_side == 0)
        return;
    const FillStyle background{solid_pattern, view.panel.graph.record.background_colour};
    for (const Point place : view.to_device(view.points_in_window()))
        view.draw_box(inset({place.x, place.y, place.x, place.y}, -half_side), background);
}

} // namespace

void g2d_draw_line(const PlotView& view) {
    const CurvePieces lines = pieces_of(view);
    for (const std::vector<Point>& piece : view.plot.type == PlotType2D::Step ? steps_through(view, lines) : lines) {
        if (view.plot.area_on)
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
