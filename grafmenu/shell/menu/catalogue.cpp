/*
 * Keeps the constant table of graphs, each row with its group, its place there, its menu text, the
 * roles of its variables and its options, and answers questions about it. graphs_of cuts one group
 * out of the table, and the lookup by group and place indexes into that cut. Both rely on the
 * order of the rows: groups ascending by GraphType, and within a group the places 1, 2, 3 and so
 * on without a gap. Nothing here changes at run time, so the spans and pointers handed out stay
 * valid throughout the program.
 */
#include "grafmenu/shell/menu/catalogue.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

using enum Option;
using G = GraphNumber;
using T = GraphType;
using R = RoleSet;

// A bare list in braces cannot be an operand of |, so single options are wrapped here before a row
// joins them to the named groups. For multiple histograms, bars | with(DeviationLevel) makes 3 + 1
// = 4 options.
constexpr OptionMask with(auto... options) {
    return {options...};
}

// Options that many graphs offer together.
constexpr OptionMask fit_switches{LinearFit,     LogarithmicFit,  ExponentialFit, SplineFit,
                                  PolynomialFit, LeastSquaresFit, NegExpFit};
// DisplayFunction is left to the rows, since the two matrices and the categorized scatterplots
// take this group without it. An option added here reaches line plots and multiplots as well as
// scatterplots.
constexpr OptionMask curve_fits{OptimizePoints, CurveFit, Order, LogBase, Stiffness, CustomFunction};
// CustomFunction and ContourProjection are left to the rows: contour plots take neither, and
// surface data plots take only the second. Surface function plots do not use this group, as they
// offer no choice of fit.
constexpr OptionMask surface_fits{OptimizePoints, DataPoints, SurfaceFit, Stiffness, DisplayFunction};
// For the two function plots, which have no variables (R::None) and so no data to take a range
// from. The 3D one adds MinZ and MaxZ in its own row.
constexpr OptionMask xy_limits{MinX, MaxX, MinY, MaxY};
// Shared by the first eight 2D fits; the function plot that closes that group does without it.
// Each row adds only what its own curve needs, so the polynomial fit has these eight and Order,
// nine in all.
constexpr OptionMask fit_basics{DeviationLevel, AlphaCategories,    CaseLabels,      DataPoints,
                                Ellipse,        EllipseCoefficient, DisplayFunction, CustomFunction};
// The rows with this group are the ones for which gopt_graph_group_flag returns true, but that
// function lists them by itself. A change to one side does not reach the other. Double-Y
// histograms are outside both, having no Orientation.
constexpr OptionMask bars{XCategories, AlphaCategories, Orientation};
// The five categorized multiplots take both. The 4D graphs name FirstCategories alone in their
// rows, so an option added here would not reach them.
constexpr OptionMask categories{FirstCategories, SecondCategories};
// The two ends go together; no row offers one without the other.
constexpr OptionMask case_range{CasesFrom, CasesTo};
// Categorized line graphs and the 3D line graphs and block plots name Aggregation alone, because
// they offer no RangeMarks.
constexpr OptionMask aggregation{Aggregation, RangeMarks};
// Multiple and double-Y scatterplots go without the ellipse. fit_basics names the same pair
// itself, so a change here does not carry over to the 2D fits.
constexpr OptionMask ellipse{Ellipse, EllipseCoefficient};
// Several rows take only one of the two: layered scatterplots only AlphaCategories, the sequential
// charts only CaseLabels.
constexpr OptionMask labels{AlphaCategories, CaseLabels};
// For the least squares and exponentially weighted fits in 2D and 3D, the 3D spline and the
// multi-function graph. The 2D spline and the 3D quadratic fit take OptimizePoints without
// Stiffness. curve_fits and surface_fits already hold both options.
constexpr OptionMask smoothing{OptimizePoints, Stiffness};
// Shared by pie charts, pie counts and categorized pie counts. Pie icons are not among them; they
// take the same options as the other icons.
constexpr OptionMask pie{PieStyle, PieEllipse};

// clang-format off
constexpr GraphEntry catalogue[] = {
    {G::BasicHistogram, T::Basic, 1, "histogram", R::X, bars | with(DeviationLevel, FittedFunction)},
    {G::BasicScatterplot, T::Basic, 2, "scatterplot", R::XY,
        curve_fits | ellipse | labels | with(DeviationLevel, DisplayFunction, ConfidenceLevel, SelectPoints)},
    {G::BoxPlot, T::Basic, 3, "box plot", R::IndependentXY, bars | with(BoxStyle, IntervalValue, OutliersLevel)},
    {G::BoxWhisker, T::Basic, 4, "box/whisker", R::IndependentXY, bars | with(BoxStyle, IntervalValue, OutliersLevel)},
    {G::LineSequence, T::Basic, 5, "line sequence", R::X,
        curve_fits | case_range | aggregation | labels | with(DeviationLevel, DisplayFunction, SelectPoints)},
    {G::VerticalTime, T::Basic, 6, "vertical/time", R::X,
        curve_fits | case_range | aggregation | labels | with(DeviationLevel, DisplayFunction, SelectPoints)},

    {G::Histogram, T::Histograms, 1, "regular histograms", R::X, bars | with(DeviationLevel, FittedFunction)},
    {G::SmoothedHistogram, T::Histograms, 2, "smoothed histograms", R::X, bars | with(DeviationLevel, FittedFunction)},
    {G::CumulativeHistogram, T::Histograms, 3, "cumulative histograms", R::X,
        bars | with(DeviationLevel, FittedFunction)},
    {G::MultipleHistogram, T::Histograms, 4, "multiple histograms", R::Xs, bars | with(DeviationLevel)},
    {G::DoubleYHistogram, T::Histograms, 5, "double-Y histograms", R::LeftsRights,
        with(XCategories, DeviationLevel, AlphaCategories)},
    {G::HangingBars, T::Histograms, 6, "hanging histo-bars", R::X, bars},
    {G::NormalObservedHistogram, T::Histograms, 7, "normal/observed hist.", R::X, bars},

    {G::Scatterplot, T::Scatterplots, 1, "regular scatterplots", R::XY,
        curve_fits | ellipse | labels | with(DeviationLevel, DisplayFunction, ConfidenceLevel, SelectPoints)},
    {G::MultipleScatterplot, T::Scatterplots, 2, "multiple scatterplots", R::XYs,
        curve_fits | labels | with(DeviationLevel, DisplayFunction)},
    {G::DoubleYScatterplot, T::Scatterplots, 3, "double-Y scatterplots", R::XLeftsRights,
        curve_fits | labels | with(DeviationLevel, DisplayFunction)},
    {G::FrequencyScatterplot, T::Scatterplots, 4, "frequency scatterplots", R::XY,
        ellipse | with(AlphaCategories, LinearFit, DisplayFunction, ConfidenceLevel, CustomFunction)},
    {G::LayeredScatterplot, T::Scatterplots, 5, "layered scatterplots", R::XY,
        curve_fits | ellipse | with(DeviationLevel, AlphaCategories, DisplayFunction, ConfidenceLevel)},

    {G::LinePlot, T::LinePlots, 1, "regular line plots", R::X,
        curve_fits | case_range | aggregation | labels | with(DeviationLevel, Orientation, DisplayFunction, SelectPoints)},
    {G::MultipleLinePlot, T::LinePlots, 2, "multiple line plots", R::Xs,
        curve_fits | case_range | aggregation | labels | with(DeviationLevel, Orientation, DisplayFunction)},
    {G::DoubleYLinePlot, T::LinePlots, 3, "double-Y line plots", R::LeftsRights,
        curve_fits | case_range | aggregation | labels | with(DeviationLevel, DisplayFunction)},
    {G::AggregatedLinePlot, T::LinePlots, 4, "aggregated line plots", R::X,
        curve_fits | case_range | aggregation | with(AlphaCategories, Orientation, DisplayFunction)},

    {G::LinearFit, T::Fitting2D, 1, "linear", R::XYs, fit_basics | with(ConfidenceLevel)},
    {G::LogarithmicFit, T::Fitting2D, 2, "logarithmic", R::XYs, fit_basics | with(LogBase)},
    {G::ExponentialFit, T::Fitting2D, 3, "exponential", R::XYs, fit_basics},
    {G::SplineFit, T::Fitting2D, 4, "spline", R::XYs, fit_basics | with(OptimizePoints)},
    {G::PolynomialFit, T::Fitting2D, 5, "polynomial", R::XYs, fit_basics | with(Order)},
    {G::LeastSquaresFit, T::Fitting2D, 6, "least squares", R::XYs, fit_basics | smoothing},
    {G::NegExpFit, T::Fitting2D, 7, "neg. exp-w smoothing", R::XYs, fit_basics | smoothing},
    {G::MultiFunctionFit, T::Fitting2D, 8, "multi-function", R::XY,
        fit_switches | fit_basics | smoothing | with(Order, LogBase, SelectPoints)},
    {G::FunctionPlot, T::Fitting2D, 9, "general function PLOT", R::None,
        xy_limits | with(DisplayFunction, CustomFunction)},

    {G::LinearFit3D, T::Fitting3D, 1, "linear", R::XYZ,
        labels | with(DataPoints, DisplayFunction, ContourProjection, SelectPoints)},
    {G::QuadraticFit3D, T::Fitting3D, 2, "quadratic", R::XYZ,
        labels | with(OptimizePoints, DataPoints, DisplayFunction, ContourProjection, SelectPoints)},
    {G::LeastSquaresFit3D, T::Fitting3D, 3, "dist-w least squares", R::XYZ,
        labels | smoothing | with(DataPoints, DisplayFunction, ContourProjection, SelectPoints)},
    {G::NegExpFit3D, T::Fitting3D, 4, "neg. exp-w smoothing", R::XYZ,
        labels | smoothing | with(DataPoints, DisplayFunction, ContourProjection, SelectPoints)},
    {G::SplineFit3D, T::Fitting3D, 5, "spline", R::XYZ,
        labels | smoothing | with(DataPoints, DisplayFunction, ContourProjection, SelectPoints)},
    {G::FunctionPlot3D, T::Fitting3D, 6, "general function PLOT", R::None,
        xy_limits | with(DisplayFunction, CustomFunction, ContourProjection, MinZ, MaxZ)},

    {G::ChernoffFaces, T::Icons, 1, "Chernoff faces", R::Xs,
        case_range | with(Standardize, CaseLabels, Legend, SelectPoints)},
    {G::StarIcons, T::Icons, 2, "star plots", R::Xs, case_range | with(Standardize, CaseLabels, Legend, SelectPoints)},
    {G::SunRayIcons, T::Icons, 3, "sun ray plots", R::Xs,
        case_range | with(Standardize, CaseLabels, Legend, SelectPoints)},
    {G::PolygonIcons, T::Icons, 4, "polygon icons", R::Xs,
        case_range | with(Standardize, CaseLabels, Legend, SelectPoints)},
    {G::PieIcons, T::Icons, 5, "pie icons", R::Xs, case_range | with(Standardize, CaseLabels, Legend, SelectPoints)},
    {G::ColumnIcons, T::Icons, 6, "column icons", R::Xs,
        case_range | with(Standardize, CaseLabels, Legend, SelectPoints)},
    {G::LineIcons, T::Icons, 7, "line icons", R::Xs, case_range | with(Standardize, CaseLabels, Legend, SelectPoints)},
    {G::ProfileIcons, T::Icons, 8, "profile icons", R::Xs,
        case_range | with(Standardize, CaseLabels, Legend, SelectPoints)},

    {G::SquareMatrix, T::Multiplots, 1, "square xy matrices", R::Xs,
        curve_fits | with(MatrixHistograms, HalfMatrix, SelectPoints)},
    {G::RectangularMatrix, T::Multiplots, 2, "rectangular xy matrices", R::XsYs,
        curve_fits | with(MatrixHistograms, SelectPoints)},
    {G::CategorizedScatterplot, T::Multiplots, 3, "categorized scatterplots", R::CategoriesXY,
        curve_fits | categories | labels | with(DeviationLevel, ScalesChoice)},
    {G::CategorizedHistogram, T::Multiplots, 4, "categorized histograms", R::CategoriesX,
        bars | categories | with(ScalesChoice)},
    {G::CategorizedLinePlot, T::Multiplots, 5, "categorized line graphs", R::CategoriesX,
        categories | case_range | with(Aggregation, DeviationLevel, AlphaCategories, ScalesChoice, Orientation)},
    {G::CategorizedBoxPlot, T::Multiplots, 6, "categorized box/wh plots", R::CategoriesIndependentXY,
        bars | categories | with(BoxStyle, IntervalValue, ScalesChoice)},
    {G::CategorizedPie, T::Multiplots, 7, "categorized pie counts", R::CategoriesX,
        categories | pie | with(XCategories, AlphaCategories)},

    {G::Scatterplot3D, T::Scatterplots3D, 1, "regular xyz scatterplots", R::XYZ,
        surface_fits | labels | with(CustomFunction, ContourProjection, SelectPoints)},
    {G::MultipleScatterplot3D, T::Scatterplots3D, 2, "multiple xyz scatterplots", R::XYZs,
        labels | with(DisplayFunction)},
    {G::SpacePlot, T::Scatterplots3D, 3, "space plots", R::XYZ, labels | with(SelectPoints)},
    {G::MultipleSpacePlot, T::Scatterplots3D, 4, "multiple space plots", R::XYZs, labels},
    {G::SpectralPlot, T::Scatterplots3D, 5, "spectral plots", R::XYZ, labels | with(SelectPoints)},
    {G::SpikesPlot, T::Scatterplots3D, 6, "spikes (deviation) plots", R::XYZ,
        surface_fits | labels | with(DeviationLevel, CustomFunction, ContourProjection, SelectPoints)},

    {G::LineGraph3D, T::Graphs3D, 1, "line graphs", R::Xs, case_range | labels | with(Aggregation)},
    {G::BlockPlot, T::Graphs3D, 2, "block plots", R::Xs, case_range | labels | with(Aggregation)},
    {G::SurfaceDataPlot, T::Graphs3D, 3, "surface data plots", R::XYZ,
        surface_fits | with(CaseLabels, ContourProjection)},
    {G::SurfaceFunctionPlot, T::Graphs3D, 4, "surface function plots", R::XYZ,
        with(DataPoints, DisplayFunction, CustomFunction, ContourProjection)},
    {G::Histogram3D, T::Graphs3D, 5, "histograms", R::XY, with(XCategories, YCategories, AlphaCategories)},
    {G::TracePlot, T::Graphs3D, 6, "trace plots", R::XYZ, case_range | with(CaseLabels, SelectPoints)},
    {G::MultipleTracePlot, T::Graphs3D, 7, "multiple trace plots", R::XYZs, case_range | with(CaseLabels)},
    {G::ContourPlot, T::Graphs3D, 8, "contour plots", R::XYZ, surface_fits | with(Legend, ContourStyle)},

    {G::Scatterplot4D, T::Graphs4D, 1, "scatterplots", R::IndependentXYZ,
        surface_fits | labels | with(FirstCategories, CustomFunction, ContourProjection)},
    {G::SurfacePlot4D, T::Graphs4D, 2, "surface plots", R::IndependentXYZ,
        surface_fits | labels | with(FirstCategories, CustomFunction, ContourProjection)},

    {G::LineChart, T::Sequential, 1, "line charts", R::Xs, case_range | with(CaseLabels, Orientation)},
    {G::AreaChart, T::Sequential, 2, "area charts", R::Xs, case_range | with(CaseLabels)},
    {G::MixedLineChart, T::Sequential, 3, "mixed line charts", R::AreasLines, case_range | with(CaseLabels)},
    {G::StepChart, T::Sequential, 4, "step charts", R::Xs, case_range | with(CaseLabels, Orientation)},
    {G::StepAreaChart, T::Sequential, 5, "step area charts", R::Xs, case_range | with(CaseLabels)},
    {G::MixedStepChart, T::Sequential, 6, "mixed step charts", R::AreasLines, case_range | with(CaseLabels)},
    {G::ColumnChart, T::Sequential, 7, "column charts", R::Xs, case_range | with(CaseLabels)},
    {G::BarChart, T::Sequential, 8, "bar charts", R::Xs, case_range | with(CaseLabels)},
    {G::PieChart, T::Sequential, 9, "pie charts", R::X, case_range | pie | with(CaseLabels)},

    {G::NormalProbability, T::Other, 1, "normal probab.", R::X, with(AlphaCategories)},
    {G::HalfNormalProbability, T::Other, 2, "half-normal pr.", R::X, with(AlphaCategories)},
    {G::PieCount, T::Other, 3, "pie count", R::X, pie | with(XCategories, AlphaCategories, ExplodedSlice)},
    {G::RangeChart, T::Other, 4, "range chart", R::MinMaxValue, case_range | with(CaseLabels, Orientation)},
    {G::MultiPatternBar, T::Other, 5, "multi-pattern bar", R::X, with(XCategories)},
    {G::Voronoi, T::Other, 6, "Voronoi", R::XY, with(CaseLabels, SelectPoints)},
};

// The first thirteen texts follow the order of the groups in the table; the last two have no rows
// there. Each starts with a letter of its own, so a new text needs one that is still free.
constexpr std::string_view category_items[] = {
    "p - basic Plots",
    "h - Histograms",
    "s - Scatterplots",
    "l - Line plots",
    "f - 2D Fitting",
    "t - 3D fiTting",
    "i - Icon plots",
    "m - Multiplots",
    "c - 3D sCatterplots",
    "d - 3D graphs",
    "x - 4D graphs",
    "e - sEquential",
    "o - Other",
    "u - User defined",
    "a - An. diagrams",
};
// clang-format on
static_assert(std::size(catalogue) == 83);

} // namespace

// Finds the first and the last row of the group by binary search, which works only while the table
// is sorted by type; a row put among another group's rows could be missed. Scatterplots follow 6
// basic graphs and 7 histograms, so their span covers the five rows from index 13 to 17. For a
// type without rows both searches stop at the same place and the span is empty.
std::span<const GraphEntry> graphs_of(GraphType type) {
    return {std::ranges::lower_bound(catalogue, type, {}, &GraphEntry::type),
            std::ranges::upper_bound(catalogue, type, {}, &GraphEntry::type)};
}

// Scans the whole table, because the rows are sorted by type and not by graph number. Each number
// stands in one row only: the basic histogram and the regular histogram have the same options but
// separate numbers, so the result also tells which menu group the graph belongs to.
const GraphEntry* find_graph(GraphNumber graph) {
    const auto* found = std::ranges::find(catalogue, graph, &GraphEntry::graph);
    // The end of the table is not a row, so it is turned into a null pointer that callers can
    // test.
    return found == std::end(catalogue) ? nullptr : found;
}

// Takes the row by its position and does not read its subtype field, which is why the numbering in
// the table must have no gaps. Fitting2D with subtype 5 gives the fifth row of that group, the
// polynomial fit.
const GraphEntry* find_graph(GraphType type, int subtype) {
    const auto graphs = graphs_of(type);
    // Zero, negative and too large subtypes give null. A type without rows has size 0, so every
    // subtype fails the test before the pointer is moved.
    return subtype >= 1 && subtype <= std::ssize(graphs) ? graphs.data() + subtype - 1 : nullptr;
}

std::span<const std::string_view> category_texts() {
    return category_items;
}

// These are the graphs whose roles split the variables into left and right ones. The list is kept
// by hand, so a further graph of this kind has to be added here as well as in the table.
bool is_double_y(GraphNumber graph) {
    return graph == G::DoubleYHistogram || graph == G::DoubleYScatterplot || graph == G::DoubleYLinePlot;
}

bool gopt_graph_group_flag(const GraphEntry& entry) {
    // These five belong to the Basic and Multiplots types, so the test of the type in the default
    // branch would miss them.
    switch (entry.graph) {
    case G::BasicHistogram:
    case G::BoxPlot:
    case G::BoxWhisker:
    case G::CategorizedHistogram:
    case G::CategorizedBoxPlot: return true;
    // Lets through six of the seven histograms: a new row of that type counts as a member unless
    // it is excluded here as the double-Y one is.
    default: return entry.type == T::Histograms && entry.graph != G::DoubleYHistogram;
    }
}

// The tests run from the special to the general. A categorized histogram gets 50 at positions 1
// and 2 and 127 at position 3; a regular histogram gets 127 at any position.
int gopt_max_categories(const GraphEntry& entry, int position) {
    constexpr int views = 2, blocks_each_way = 24, panels_each_way = 50, otherwise = 127;
    constexpr int last_grouping_position = 2;
    // Holds for every position, since the type is tested before the position is looked at.
    if (entry.type == T::Graphs4D)
        return views;
    // The same limit applies to X and Y, so at most 24 * 24 = 576 blocks can arise. The other 3D
    // graphs fall through to 127.
    if (entry.graph == G::Histogram3D)
        return blocks_each_way;
    // The first two positions choose the panel, which allows up to 50 * 50 = 2500 of them. From
    // position 3 on, a multiplot is treated like an ordinary graph.
    return entry.type == T::Multiplots && position <= last_grouping_position ? panels_each_way : otherwise;
}

} // namespace nuv::grafmenu
