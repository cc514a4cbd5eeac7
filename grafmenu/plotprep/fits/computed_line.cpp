/*
 * Samples a function at evenly spaced places, stores the results as a line plot and reports their
 * range, so that the caller can fit an axis to them.
 */
#include "grafmenu/plotprep/fits/computed_line.hpp"

#include "grafmenu/plotprep/builders/builder_2d.hpp"

namespace nuv::grafmenu {

ValueRange add_computed_line(Builder2D& graph, int slot, const ComputedLine& line,
                             const std::function<double(double)>& function) {
    constexpr int line_colour = 10;
    const Series series =
        graph.plot_create_series(slot, {.name = line.name, .label = line.label, .point_count = line.point_count});
    ValueRange range;
    for (int i = 0; i < line.point_count; ++i) {
        // Five points from 0 to 10 fall on 0, 2.5, 5, 7.5 and 10. Both ends are met, and a single
        // point would divide by 0.
        const double x = line.first_x + (line.last_x - line.first_x) * i / (line.point_count - 1);
        const float y = to_stored(function(x));
        series.points[i] = line.horizontal ? PointXY{y, to_stored(x)} : PointXY{to_stored(x), y};
        // The range follows the function's value even when that is stored as x.
        range.include(y);
    }
    graph.plot_set_type(series.plot, {.type = PlotType2D::Line});
    graph.plot_set_line(series.plot, {.type = line.type, .width = 0, .colour = line_colour});
    return range;
}

} // namespace nuv::grafmenu
