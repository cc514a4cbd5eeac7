/*
 * Sorts the points in the window by whether their case uses the plot's own style, then draws each
 * group in one call.
 */
#include "grafwin/render/flat/plots/plots.hpp"

namespace nuv::grafwin {
void g2d_draw_points(const PlotView& view) {
    if (view.plot.marker.type == MarkerType::None)
        return;
    std::vector<Point> own;
    std::vector<Point> unmarked;
    MarkerStyle unmarked_style{};
    for (const PlotPoint& point : view.points_in_window()) {
        const PlotRecord2D& style = view.style_of_case(point.index);
        // Styles are told apart by address, not by content. Type and colour come from the other
        // record, but the size stays the plot's own.
        if (&style != &view.plot)
            unmarked_style = {style.marker.type, style.marker.colour, view.plot.marker.size};
        (&style == &view.plot ? own : unmarked).push_back(view.to_device(point));
    }
    // The marked cases come last, so that nothing hides them.
    if (!unmarked.empty())
        view.canvas.markers.draw(unmarked_style, unmarked);
    view.canvas.markers.draw(view.plot.marker, own);
}

} // namespace nuv::grafwin
