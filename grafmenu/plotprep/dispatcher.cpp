/*
 * Picks the routine that prepares a requested graph and runs it, turning its success or surrender
 * into a bool. The graph's number is looked up first and its menu type second, with a null pointer
 * meaning that a table has no entry. Giving up is signalled by PreparationAbandoned, whether from
 * here or from deep inside a routine, and is handled in one place.
 */
#include "grafmenu/plotprep/dispatcher.hpp"

#include "grafmenu/plotprep/frequency/freq_prob.hpp"
#include "grafmenu/plotprep/histogram/histograms.hpp"
#include "grafmenu/plotprep/lines/line_families.hpp"
#include "grafmenu/plotprep/scatter/scatterplot.hpp"
#include "grafmenu/plotprep/space/space_plot.hpp"

namespace nuv::grafmenu {
namespace {

/// Prepares the graphs of one family, or throws `PreparationAbandoned`.
using PlotFamilyRoutine = void (*)(Preparation&, GraphDescription&);

/// The routine of each graph that does not go with the rest of its menu category.
PlotFamilyRoutine routine_of_graph(GraphNumber graph) {
    // An entry here overrides the menu type, so a graph needs one when its type would lead to
    // another routine or to none. The default hands the choice to routine_of_type.
    switch (graph) {
    case GraphNumber::BasicScatterplot:
    case GraphNumber::CategorizedScatterplot:
    case GraphNumber::Voronoi: return prep_scatter_fit;
    case GraphNumber::LineSequence:
    case GraphNumber::VerticalTime:
    case GraphNumber::CategorizedLinePlot:
    case GraphNumber::RangeChart:
    case GraphNumber::LineGraph3D:
    case GraphNumber::BlockPlot:
    case GraphNumber::SquareMatrix:
    case GraphNumber::RectangularMatrix: return prep_line_plots;
    case GraphNumber::BasicHistogram:
    case GraphNumber::CategorizedHistogram: return prep_histograms;
    case GraphNumber::BoxPlot:
    case GraphNumber::BoxWhisker:
    case GraphNumber::CategorizedBoxPlot: return prep_box_plot;
    case GraphNumber::PieCount:
    case GraphNumber::CategorizedPie: return prep_pie_count;
    case GraphNumber::MultiPatternBar: return prep_multi_pattern_bar;
    case GraphNumber::Histogram3D: return prep_3d_histograms;
    case GraphNumber::FunctionPlot: return prep_function_plot;
    case GraphNumber::FunctionPlot3D: return prep_function_plot_3d;
    case GraphNumber::SurfaceDataPlot:
    case GraphNumber::SurfaceFunctionPlot:
    case GraphNumber::TracePlot:
    case GraphNumber::MultipleTracePlot:
    case GraphNumber::ContourPlot: return prep_3d_plots;
    case GraphNumber::FrequencyScatterplot:
    case GraphNumber::NormalProbability:
    case GraphNumber::HalfNormalProbability: return prep_freq_prob;
    default: return nullptr;
    }
}

// Consulted when the graph's number has no entry of its own. A type that is absent here, such as
// GraphType::Other, leaves the graph without a routine.
PlotFamilyRoutine routine_of_type(GraphType type) {
    switch (type) {
    case GraphType::Histograms: return prep_histograms;
    case GraphType::Scatterplots:
    case GraphType::Fitting2D: return prep_scatter_fit;
    case GraphType::LinePlots:
    case GraphType::Sequential:
    case GraphType::Icons: return prep_line_plots;
    case GraphType::Fitting3D:
    case GraphType::Scatterplots3D:
    case GraphType::Graphs4D: return prep_3d_plots;
    default: return nullptr;
    }
}

} // namespace

bool prepare_graph(Console& console, const DataSet& data, const GraphRequest& request, Sampler& sampler,
                   GraphDescription& description) {
    const PlotFamilyRoutine own = routine_of_graph(request.graph());
    const PlotFamilyRoutine routine = own ? own : routine_of_type(request.type());
    try {
        // A graph without a routine takes the same way out as one that is given up halfway, so the
        // description is emptied for it too.
        if (!routine)
            throw PreparationAbandoned{};
        // The working state lives inside the try block and is gone before the handler runs;
        // nothing in it carries over to the next request.
        Preparation prep(console, data, request, sampler);
        routine(prep, description);
        return true;
    } catch (const PreparationAbandoned&) {
        // A routine may have begun the description before it threw, and the caller is promised an
        // empty one. Other exceptions are not turned into false but pass on to the caller.
        description.discard();
        return false;
    }
}

} // namespace nuv::grafmenu
