/*
 * Reads a plot's stored points, drops the missing ones and places the rest on the device through
 * the plot's two scales. A `PlotView` does this once, when it is built, and the plots then filter
 * its points by window, convert them and draw through its line and box helpers. Case indices
 * survive the filtering, so styles and gaps can still be told from a point alone.
 */
#include "grafwin/render/flat/plot_view.hpp"

#include "common/graph/cases.hpp"
#include "common/graph/point_list.hpp"

#include <utility>

namespace nuv::grafwin {

std::vector<PlotPoint> plot_points(const PlotRecord2D& plot, std::optional<CaseRun> cases) {
    const std::vector<PointXY> stored = PointList::open_first(plot).read_all();
    const int stored_count = static_cast<int>(stored.size());
    const CaseRun run = cases.value_or(CaseRun{0, stored_count});
    // Without a run, the plot's created count limits the points kept, not the cases read: missing
    // ones don't use it up. With a run, only the run itself limits them.
    const std::size_t most = cases ? stored.size() : plot.created_count.get();

    std::vector<PlotPoint> points;
    // The run is cut at the end of the stored list. If case 2 is missing, case 3 follows index 1
    // instead of 2 and is marked as after a gap; the first point kept never is.
    for (int i = run.first; i < std::min(run.first + run.count, stored_count) && points.size() < most; ++i)
        if (!point_is_missing(stored[i]))
            points.push_back({{stored[i].x, stored[i].y}, i, !points.empty() && points.back().index != i - 1});
    return points;
}

Point PlotScaling2D::to_device(RealPoint point) const {
    return {g2d_x_to_device(*this, point.x), g2d_y_to_device(*this, point.y)};
}

double g2d_x_to_device_real(const PlotScaling2D& scaling, double x) {
    return scaling.x.to_real(x);
}

double g2d_y_to_device_real(const PlotScaling2D& scaling, double y) {
    return scaling.y.to_real(y);
}

int g2d_x_to_device(const PlotScaling2D& scaling, double x) {
    return float_to_device(g2d_x_to_device_real(scaling, x));
}

int g2d_y_to_device(const PlotScaling2D& scaling, double y) {
    return float_to_device(g2d_y_to_device_real(scaling, y));
}

// `points` is read through `plot`, so that member must stay declared before it. The panel is held
// by reference and must outlive the view.
PlotView::PlotView(const Panel& in, int plot_slot)
    : PlotScaling2D{in.frame.map(AxisId::LowerX),
                    in.frame.map(deref(in.graph.record.g2d.plot_records[plot_slot]).y_axis())},
      panel(in), canvas(in.graph.canvas), graph(in.graph.record.g2d), slot(plot_slot),
      plot(deref(graph.plot_records[plot_slot])), points(plot_points(plot, in.cases)) {}

std::vector<Point> PlotView::to_device(std::span<const PlotPoint> some) const {
    std::vector<Point> places;
    places.reserve(some.size());
    for (const PlotPoint& point : some)
        places.push_back(to_device(point));
    return places;
}

std::vector<PlotPoint> PlotView::points_in_window() const {
    std::vector<PlotPoint> inside = points;
    std::erase_if(inside, [&](RealPoint point) { return !in_window(point); });
    return inside;
}

std::vector<PlotPoint> PlotView::with_bars(std::vector<PlotPoint> some) const {
    std::erase_if(some, [&](RealPoint point) { return panel.cases ? !can_map(point) : !in_window(point); });
    return some;
}

const PlotRecord2D& PlotView::style_of_case(int index) const {
    // The last slot wraps round to slot 0, and an empty next slot leaves the case in the plot's
    // own style.
    const bool own = graph.marked_cases.count == 0 || case_marked(graph.marked_cases, index);
    return own ? plot : other_plot((slot + 1) % max_plots);
}

const PlotRecord2D& PlotView::other_plot(int other_slot) const {
    const PlotRecord2D* other = other_slot < max_plots ? try_deref(graph.plot_records[other_slot]) : nullptr;
    return other != nullptr ? *other : plot;
}

void PlotView::draw_line(std::span<const Point> line, LineStyle style) const {
    if (style.type == LineType::Off || line.size() < 2)
        return;
    canvas.device.set_line_style(style);
    canvas.device.polyline(line);
}

void PlotView::draw_box(Rect box, FillStyle fill) const {
    canvas.device.set_fill(fill);
    canvas.device.fill_rect(box);
    canvas.device.set_line_style(plot.line);
    canvas.device.rect_outline(box);
}

CurvePieces curve_to_device(const PlotView& view, std::span<const RealPoint> curve) {
    CurvePieces pieces;
    // Starts as true so that the first point with a place opens a piece; `back()` below therefore
    // never meets an empty list. With A, B, one unplaceable point and C, the pieces are A-B and C.
    bool broken = true;
    for (const RealPoint point : curve) {
        if (!view.can_map(point)) {
            broken = true;
            continue;
        }
        if (std::exchange(broken, false))
            pieces.emplace_back();
        pieces.back().push_back(view.to_device(point));
    }
    return pieces;
}

} // namespace nuv::grafwin
