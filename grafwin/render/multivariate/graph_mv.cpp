#include "grafwin/render/multivariate/graph_mv.hpp"

#include "common/graph/fatal_error.hpp"
#include "grafwin/render/icons/icon_graph.hpp"
#include "grafwin/render/matrix/matrix_graph.hpp"
#include "grafwin/render/text/title_layout.hpp"

namespace nuv::grafwin {
namespace {

/// The icons or the matrix in what the titles leave of the drawing area. Ends the program with
/// `ErrorNumber::FrameDraw` when they leave nothing.
void gmv_draw(const GraphContext& graph, Rect area) {
    if (is_empty(area)) {
        // The program that comes next shows the screen where the titles are set.
        graph.record.request = graph.record.gmv.icons ? RequestCode::IconLayout : RequestCode::MatrixLayout;
        fatal_error(ErrorNumber::FrameDraw);
    }
    if (graph.record.gmv.icons)
        gmv_draw_icons(graph, area);
    else
        gmv_draw_matrix(graph, area);
}

} // namespace

void gmv_show(const GraphContext& graph) {
    const TitleLayout titles = build_text_items(graph, {});
    gmv_draw(graph, titles.plot_rect());
    titles.draw_text_items();
}

} // namespace nuv::grafwin
