#include "editors/spec2d/all_plots.hpp"

#include "platform/machine/memory.hpp"

#include <algorithm>
#include <vector>

namespace nuv::editors {

namespace {

constexpr u8 first_marker_size = 4;

std::vector<PlotRecord2D*> used_plots(const Graph2D& graph) {
    std::vector<PlotRecord2D*> plots;
    for (const FarPtr<PlotRecord2D> pointer : graph.plots())
        if (deref(pointer).type != PlotType2D::None)
            plots.push_back(&deref(pointer));
    return plots;
}

template <class Setting>
Setting common_setting(const Graph2D& graph, Setting (*setting_of)(const PlotRecord2D*)) {
    const std::vector<PlotRecord2D*> plots = used_plots(graph);
    const auto agrees = [&](const PlotRecord2D* plot) { return setting_of(plot) == setting_of(plots.front()); };
    return !plots.empty() && std::all_of(plots.begin(), plots.end(), agrees) ? setting_of(plots.front())
                                                                             : Setting::Mixed;
}

PlotType2D plots_common_type(const Graph2D& graph) {
    return common_setting<PlotType2D>(graph, [](const PlotRecord2D* plot) { return plot->type; });
}

/// Mixed where the plots differ in their figures, else the figures they share.
FiguresMode plots_common_figures(const Graph2D& graph) {
    return common_setting<FiguresMode>(graph, [](const PlotRecord2D* plot) { return plot->figures.mode; });
}

} // namespace

void note_common_settings(Graph2D& graph) {
    graph.plot_type = plots_common_type(graph);
    graph.figures.mode = plots_common_figures(graph);
}

void apply_global_type(const Graph2D& graph) {
    if (graph.plot_type == PlotType2D::Mixed)
        return;
    for (PlotRecord2D* plot : used_plots(graph)) {
        plot->type = graph.plot_type;
        plot_reset_type_options(*plot);
    }
}

void apply_global_figures(const Graph2D& graph) {
    if (graph.figures.mode == FiguresMode::Mixed)
        return;
    for (PlotRecord2D* plot : used_plots(graph))
        plot->figures = graph.figures;
}

void plot_reset_type_options(PlotRecord2D& plot) {
    plot.fit.type = FitType::Off;
    plot.marker.size = first_marker_size;
    plot.line.width = plot.connecting_line.width = plot.fit.line.width = 0;
    if (is_line_type(plot.type)) {
        plot.markers_on = plot.area_on = false;
    } else if (is_range_type(plot.type)) {
        plot.bar_style = BarStyle::Line;
    } else if (is_bar_type(plot.type)) {
        // A bar of deviations keeps its markers.
        if (plot.type != PlotType2D::BarDev)
            plot.markers_on = false;
        plot.connecting_line_on = false;
        plot.bar_style = BarStyle::Box;
    }
}

} // namespace nuv::editors
