/*
 * Reads a graph's plot records, without changing them, to tell which slots show, whether only pies
 * are present, and how far a plot's boxes reach past their points.
 */
#include "common/graph/plots.hpp"

#include "platform/machine/memory.hpp"

#include <algorithm>

namespace nuv {

bool plot_shows_points(const Graph2D& graph, int slot) {
    const auto plots = graph.plots();
    if (slot < 0 || slot >= std::ssize(plots))
        return false;
    if (deref(plots[static_cast<std::size_t>(slot)]).type != PlotType2D::None)
        return true;
    // An untyped slot still counts when a range plot names it: a range plot whose partner is 2
    // makes slot 2 show.
    return std::any_of(plots.begin(), plots.end(), [slot](FarPtr<PlotRecord2D> other) {
        return is_range_type(deref(other).type) && deref(other).partner == slot;
    });
}

bool is_pie_only(const Graph2D& graph) {
    const auto plots = graph.plots();
    // Slots without a type pass the test, so a graph with no plots at all also gives true.
    return std::all_of(plots.begin(), plots.end(), [](FarPtr<PlotRecord2D> plot) {
        return deref(plot).type == PlotType2D::Pie || deref(plot).type == PlotType2D::None;
    });
}

BoxMargins box_margins(const PlotRecord2D& plot) {
    if (plot.bar_style == BarStyle::Line || is_missing_value(plot.width) || plot.width < 0)
        return {};
    const float half = plot.width / 2;
    switch (plot.type) {
    case PlotType2D::MinMaxX:
    case PlotType2D::BarX:
    case PlotType2D::BarTop:
    case PlotType2D::BarDev: return {.x = half};
    case PlotType2D::MinMaxY:
    case PlotType2D::BarLeftY:
    case PlotType2D::BarRightY: return {.y = half};
    default: return {};
    }
}

} // namespace nuv
