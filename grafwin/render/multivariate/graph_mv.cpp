#include "grafwin/render/multivariate/graph_mv.hpp"

#include "common/graph/fatal_error.hpp"
#include "grafwin/render/icons/icon_graph.hpp"
#include "grafwin/render/matrix/matrix_graph.hpp"
#include "grafwin/render/text/title_layout.hpp"

namespace nuv::grafwin {
namespace {

/// Titles that leave no room end the program, which then asks for the screen on which they are set.
TitleLayout lay_titles_out(const GraphContext& graph) {
    try {
        return TitleLayout(graph, {});
    } catch (const FatalError&) {
        graph.record.request = graph.record.gmv.icons ? RequestCode::IconLayout : RequestCode::MatrixLayout;
        throw;
    }
}

} // namespace

void gmv_show(const GraphContext& graph) {
    const TitleLayout titles = lay_titles_out(graph);
    if (graph.record.gmv.icons)
        gmv_draw_icons(graph, titles.plot_rect());
    else
        gmv_draw_matrix(graph, titles.plot_rect());
    titles.draw();
}

} // namespace nuv::grafwin
