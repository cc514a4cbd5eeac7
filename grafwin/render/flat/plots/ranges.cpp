/*
 * Pairs the points of a plot with those of its partner and draws each pair as a box or as a line
 * with a cap at both ends. The labels of range plots use the same pairing.
 */
#include "grafwin/render/flat/plots/plots.hpp"

namespace nuv::grafwin {

std::vector<RangeEnds> paired_ranges(const PlotView& view) {
    const std::vector<PlotPoint> own = view.with_bars(view.points);
    const std::vector<PlotPoint> partners =
        view.with_bars(plot_points(view.other_plot(view.plot.partner), view.panel.cases));
    // Places are compared in whole device units, so values that differ by less than the device can
    // show still pair up.
    const auto place = [&](RealPoint point) {
        return view.plot.type == PlotType2D::MinMaxX ? g2d_x_to_device(view, point.x) : g2d_y_to_device(view, point.y);
    };

    std::vector<RangeEnds> ranges;
    auto partner = partners.begin();
    // One merging pass, which needs both lists in ascending device order. Places 10, 20, 30
    // against 20, 30, 40 give two pairs; whichever side lags is skipped, and equal places pair one
    // to one.
    for (auto point = own.begin(); point != own.end() && partner != partners.end();) {
        if (place(*point) == place(*partner))
            ranges.push_back({*point++, *partner++});
        else
            ++(place(*point) < place(*partner) ? point : partner);
    }
    return ranges;
}

void g2d_draw_ranges(const PlotView& view) {
    const PlotRecord2D& plot = view.plot;
    g2d_draw_connecting_line(view);
    const Point half_width = plot.type == PlotType2D::MinMaxX ? Point{half_box_width(view, view.x), 0}
                                                              : Point{0, half_box_width(view, view.y)};
    for (const RangeEnds& range : paired_ranges(view)) {
        const Point from = view.to_device(range.own);
        const Point to = view.to_device(range.partner);
        if (plot.bar_style != BarStyle::Line) {
            view.draw_box(rect_between(from - half_width, to + half_width), plot.fill);
            continue;
        }
        view.draw_line(std::array{from, to}, plot.line);
        for (const Point end : {from, to})
            view.draw_line(std::array{end - half_width, end + half_width}, plot.line);
    }
}

} // namespace nuv::grafwin
