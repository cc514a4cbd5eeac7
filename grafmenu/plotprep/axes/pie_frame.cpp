#include "grafmenu/plotprep/axes/pie_frame.hpp"

#include "common/math/tick_step.hpp"
#include "grafmenu/plotprep/axes/axes.hpp"

#include <numeric>

namespace nuv::grafmenu {

ScaleRecord pie_value_scale(ValueRange values) {
    ScaleRecord scale = linear_scale({}, ScalingMode::AutoFromZero);
    static_cast<void>(choose_tick_step(scale, {values.min, values.max})); // a linear scale takes any data
    return scale;
}

void place_pie(const Preparation& prep, Builder2D& graph) {
    PieOptions pie{.thick = prep.options.pie_style == PieChoice::Solid};
    if (prep.options.pie_ellipse) {
        // An ellipse stands a little above the middle of the frame, which leaves room for its side.
        // A panel is narrow, and its labels take more of it.
        const float radius_percent = prep.group_count > 0 ? 25 : 35;
        const ScaleRecord& x = graph.scale(AxisId::LowerX);
        const ScaleRecord& y = graph.scale(AxisId::LeftY);
        pie.centre_x = std::midpoint<float>(x.min, x.max);
        pie.centre_y = std::lerp(y.min.get(), y.max.get(), 0.53f);
        pie.x_radius = pie.y_radius = radius_percent;
    }
    gdoc_plot_set_pie_geometry(graph.plot(0), pie);
    graph.hide_axes();
}

} // namespace nuv::grafmenu
