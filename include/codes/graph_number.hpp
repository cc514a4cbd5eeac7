/*
 * Gives fixed numbers to the categories of the graphics main menu and to the graphs themselves.
 * The graph numbers run without a gap from 2 to 84, in groups that follow the order of the
 * categories.
 */
#pragma once

#include <cstdint>

namespace nuv {

/// A category of the graphics main menu. The last two exist only inside that menu.
enum class GraphType : std::uint8_t {
    // Counting starts at 1, so 0 is no category; the two that exist only inside the menu are 14
    // and 15.
    Basic = 1,
    Histograms,
    Scatterplots,
    LinePlots,
    Fitting2D,
    Fitting3D,
    Icons,
    Multiplots,
    Scatterplots3D,
    Graphs3D,
    Graphs4D,
    Sequential,
    Other,
    UserDefined,
    AnalysisDiagrams,
};

/// One of the 83 graphs. The number orders the pages of the side help.
enum class GraphNumber : std::int16_t {
    // None takes 1, not 0, so the first graph is 2.
    None = 1,

    // The first graph of each group states its number and the rest count on. A seventh graph added
    // after VerticalTime would get 8, the number of Histogram, and the language allows such
    // duplicates.
    BasicHistogram = 2,
    BasicScatterplot,
    BoxPlot,
    BoxWhisker,
    LineSequence,
    VerticalTime,

    Histogram = 8,
    SmoothedHistogram,
    CumulativeHistogram,
    MultipleHistogram,
    DoubleYHistogram,
    HangingBars,
    NormalObservedHistogram,

    Scatterplot = 15,
    MultipleScatterplot,
    DoubleYScatterplot,
    FrequencyScatterplot,
    LayeredScatterplot,

    LinePlot = 20,
    MultipleLinePlot,
    DoubleYLinePlot,
    AggregatedLinePlot,

    LinearFit = 24,
    LogarithmicFit,
    ExponentialFit,
    SplineFit,
    PolynomialFit,
    LeastSquaresFit,
    NegExpFit,
    MultiFunctionFit,
    FunctionPlot,

    LinearFit3D = 33,
    QuadraticFit3D,
    LeastSquaresFit3D,
    NegExpFit3D,
    SplineFit3D,
    FunctionPlot3D,

    ChernoffFaces = 39,
    StarIcons,
    SunRayIcons,
    PolygonIcons,
    PieIcons,
    ColumnIcons,
    LineIcons,
    ProfileIcons,

    SquareMatrix = 47,
    RectangularMatrix,
    CategorizedScatterplot,
    CategorizedHistogram,
    CategorizedLinePlot,
    CategorizedBoxPlot,
    CategorizedPie,

    Scatterplot3D = 54,
    MultipleScatterplot3D,
    SpacePlot,
    MultipleSpacePlot,
    SpectralPlot,
    SpikesPlot,

    LineGraph3D = 60,
    BlockPlot,
    SurfaceDataPlot,
    SurfaceFunctionPlot,
    Histogram3D,
    TracePlot,
    MultipleTracePlot,
    ContourPlot,

    Scatterplot4D = 68,
    SurfacePlot4D,

    LineChart = 70,
    AreaChart,
    MixedLineChart,
    StepChart,
    StepAreaChart,
    MixedStepChart,
    ColumnChart,
    BarChart,

    NormalProbability = 78,
    HalfNormalProbability,
    PieCount,
    RangeChart,
    MultiPatternBar,
    Voronoi,

    // Numbers 78 to 83 are taken by the group above, so this one stands last, on its own.
    PieChart = 84,
};

} // namespace nuv
