/*
 * Prepares a pie's value scale, its shape and its hidden axes.
 */
#include "grafmenu/plotprep/axes/pie_frame.hpp"

#include "common/math/tick_step.hpp"
#include "grafmenu/plotprep/axes/axes.hpp"

namespace nuv::grafmenu {

ScaleRecord pie_value_scale(ValueRange values) {
    ScaleRecord scale = linear_scale({}, ScalingMode::AutoFromZero);
    static_cast<void>(choose_tick_step(scale, {values.min, values.max})); // a linear scale takes any data
    return scale;
}

void place_pie(const Preparation& prep, Builder2D& graph, PointXY centre) {
    constexpr float radius_percent = 35;
    PieOptions pie{.thick = prep.options.pie_style == PieChoice::Solid};
    // Only an elliptic pie gets a centre and radii; otherwise the defaults of `PieOptions` hold.
    // The assignment replaces the whole structure, so `thick` has to be carried over.
    if (prep.options.pie_ellipse)
        pie = {.centre_x = centre.x,
               .centre_y = centre.y,
               .y_radius = radius_percent,
               .x_radius = radius_percent,
               .thick = pie.thick};
    graph.plot_set_pie_geometry(graph.plot(0), pie);
    graph.hide_axes();
}

} // namespace nuv::grafmenu
