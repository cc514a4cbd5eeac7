/*
 * Sends a graph to the one routine that prepares it. The graph's number decides first, for the 3D
 * plots and matrices; only then does the request's type part icons from the rest, so a number not
 * listed ends as an icon plot or a 2D line series.
 */
#include "grafmenu/plotprep/lines/line_families.hpp"

#include "grafmenu/plotprep/lines/line_plot.hpp"
#include "grafmenu/plotprep/lines/line_plot_3d.hpp"
#include "grafmenu/plotprep/multivariate/icon_plot.hpp"
#include "grafmenu/plotprep/multivariate/matrix_plot.hpp"

namespace nuv::grafmenu {

void prep_line_plots(Preparation& prep, GraphDescription& description) {
    switch (prep.graph()) {
    case GraphNumber::LineGraph3D:
    case GraphNumber::BlockPlot: prep_3d_line_plots(prep, description); return;
    case GraphNumber::SquareMatrix:
    case GraphNumber::RectangularMatrix: prep_matrix_plot(prep, description); return;
    default: break;
    }
    if (prep.request.type() == GraphType::Icons)
        prep_icon_plot(prep, description);
    else
        prep_line_series(prep, description);
}

} // namespace nuv::grafmenu
