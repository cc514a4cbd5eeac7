#include "grafmenu/shell/menu/gridlines.hpp"

namespace nuv::grafmenu {

std::optional<GridMode> default_gridlines(const GraphRequest& request) {
    using G = GraphNumber;
    switch (request.graph()) {
    case G::CategorizedPie:
    case G::PieCount:
    case G::PieChart:
    case G::Voronoi: return std::nullopt;
    case G::BasicScatterplot:
    case G::CategorizedScatterplot:
    case G::NormalProbability:
    case G::HalfNormalProbability: return GridMode::Both;
    case G::VerticalTime:
    case G::BarChart: return GridMode::X;
    default: break;
    }
    if (request.type() == GraphType::Scatterplots || request.type() == GraphType::Fitting2D)
        return GridMode::Both;

    // The lines mark values, so they turn with the graph. Bars are upright when VERTICAL, lines when HORIZONTAL.
    const bool vertical = request.options.orientation == OrientationChoice::Vertical;
    const bool turned = request.offered(Option::Orientation) && vertical != gopt_graph_group_flag(request.entry);
    return turned ? GridMode::X : GridMode::LeftY;
}

} // namespace nuv::grafmenu
