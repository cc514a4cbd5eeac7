/*
 * Walks the plot slots of a panel and draws each plot that has something to show, in slot order.
 * Within a plot the data come first, then the fit, the ellipse and the labels, so that each
 * addition lies over what was drawn before it.
 */
#include "grafwin/render/flat/plots/plots.hpp"

#include "grafwin/render/flat/fits/plot_fit.hpp"

namespace nuv::grafwin {
namespace {

void draw_by_type(const PlotView& view) {
    const PlotType2D type = view.plot.type;
    if (type == PlotType2D::Scatter)
        g2d_draw_points(view);
    else if (type == PlotType2D::Line || type == PlotType2D::Step)
        g2d_draw_line(view);
    else if (is_range_type(type))
        g2d_draw_ranges(view);
    else if (is_bar_type(type))
        g2d_draw_bars(view);
    else if (type == PlotType2D::Voronoi)
        voronoi_draw(view);
    else if (type == PlotType2D::Pie)
        g2d_draw_pie(view);
    else if (type == PlotType2D::MpattBar)
        g2d_draw_mpatt_bar(view);
}

void g2d_draw_plot(const PlotView& view) {
    const PlotRecord2D& plot = view.plot;
    draw_by_type(view);
    if (plot.type != PlotType2D::Pie) {
        if (plot.fit.type != FitType::Off && plot.type != PlotType2D::Voronoi)
            g2d_fit(view);
        if (plot.ellipse_on)
            g2d_draw_ellipse(view);
        // Multi-pattern bars have already written their own captions, and a second set would land
        // on the same plot.
        if (plot.figures.mode != FiguresMode::None && plot.type != PlotType2D::MpattBar)
            g2d_point_labels(view);
    }
    view.canvas.check_user_break();
}

} // namespace

bool is_shown(const PlotRecord2D& plot) {
    return plot.type != PlotType2D::None || plot.fit.type == FitType::Custom;
}

void g2d_draw_plots(const Panel& panel) {
    for (int slot = 0; slot < max_plots; ++slot) {
        const PlotRecord2D* plot = try_deref(panel.graph.record.g2d.plot_records[slot]);
        // The null test must come first, as is_shown reads the record. A custom fit passes even
        // with a created_count of 0; if its type is None, draw_by_type draws nothing and g2d_fit
        // does the work.
        if (plot != nullptr && is_shown(*plot) && (plot->created_count != 0 || plot->fit.type == FitType::Custom))
            g2d_draw_plot(PlotView(panel, slot));
    }
}

void g2d_draw_connecting_line(const PlotView& view) {
    if (view.plot.connecting_line_on)
        view.draw_line(view.to_device(view.points_in_window()), view.plot.connecting_line);
}

// The magnitude is taken so that a negative factor still gives a positive width: factor -200 and
// width 0.5 come to 50.
int half_box_width(const PlotView& view, const AxisMap& across) {
    return float_to_device(std::abs(across.factor() * view.plot.width) / 2);
}

} // namespace nuv::grafwin
