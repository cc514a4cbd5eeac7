/*
 * Draws a 3D graph either as a flat contour map or as titles followed by strata of plots. g3d_show
 * chooses between them and starts the strata from the beginning. g3d_redraw_data repeats the
 * layout and the titles but resumes the strata after a stop.
 */
#include "grafwin/render/space/graph_3d.hpp"

#include "grafwin/render/space/geometry/view_point.hpp"
#include "grafwin/render/space/plots/contour_plot.hpp"
#include "grafwin/render/space/texts/fit_text.hpp"
#include "grafwin/render/space/texts/legend.hpp"
#include "grafwin/render/space/views.hpp"

namespace nuv::grafwin {
namespace {

/// The titles come first, because an animation lingers over the data.
void g3d_layout_and_draw(const GraphContext& graph, Strata strata) {
    const TitleLayout titles = build_text_items(graph, {.titles = TitleSet::TopOnly, .legend = points_legend(graph)});
    titles.draw_text_items();
    g3d_draw_plots(graph, {.plot_area = titles.plot_rect(), .view_point = view_point_of(graph.record.g3d)}, strata);
    strata.finish();
}

} // namespace

void g3d_show(const GraphContext& graph) {
    fill_in_fit_titles(graph.record);
    // A contour graph with a second surface does not become a flat map and takes the 3D path.
    if (graph.record.g3d.type == PlotType3D::Contour && !graph.record.g3d.second_surface)
        draw_contour_plot(graph);
    else
        g3d_layout_and_draw(graph, Strata::from_start(graph));
}

void g3d_redraw_data(const GraphContext& graph) {
    graph.canvas.text.load_font_fallback(graph.record.font_index + 1);
    // Cleared before drawing, so that the earlier stop does not count for the resumed run.
    graph.drawn.strata_stopped = false;
    g3d_layout_and_draw(graph, Strata::resumed(graph));
}

} // namespace nuv::grafwin
