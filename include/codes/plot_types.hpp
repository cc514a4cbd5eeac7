#pragma once

#include <cstdint>

namespace nuv {

/// How a 2D plot shows its points.
enum class PlotType2D : std::uint8_t {
    Scatter,
    Line,
    Step,
    MinMaxX,
    MinMaxY,
    BarX,
    BarLeftY,
    BarRightY,
    BarTop,
    BarDev,
    Pie,
    MpattBar,
    Voronoi,
    None,
    Mixed = None, ///< as the type of a whole graph: its plots differ
};

/// Whether the type draws a bar from a base line to each point.
constexpr bool is_bar_type(PlotType2D type) {
    return type >= PlotType2D::BarX && type <= PlotType2D::BarDev;
}

/// Whether the type draws a range from each point to its partner plot's.
constexpr bool is_range_type(PlotType2D type) {
    return type == PlotType2D::MinMaxX || type == PlotType2D::MinMaxY;
}

/// The function fitted to a 2D plot or to the cells of a matrix.
enum class FitType : std::uint8_t {
    Off,
    Linear,
    Logarithmic,
    Exponential,
    Spline,
    Polynomial,
    LeastSquares,
    ExpSmoothing,
    Custom,
};

/// The logarithm that a logarithmic fit takes.
enum class FitLogBase : std::uint8_t { Natural, Ten };

/// The Y axis that a 2D plot is scaled on.
enum class YSide : std::uint8_t { Left, Right };

/// Whether bars and ranges are lines or filled boxes.
enum class BarStyle : std::uint8_t { Line, Box };

/// What is written beside each point of a 2D plot. Only a whole graph can be Mixed.
enum class FiguresMode : std::uint8_t { None, OnlyX, OnlyY, XY, Labels, Mixed };

/// How a 2D graph arranges its frames.
enum class Graph2DMode : std::uint8_t { Regular, Layered, CategorizedByOne, CategorizedByTwo };

/// How a panel's caption names its category.
enum class CategoryCaptionForm : std::uint8_t { ByNames, ByIndices, ByRanges, ByDivision };

/// Whether the panels of a categorized graph share their scales.
enum class PanelScales : std::uint8_t { Common, Independent };

/// How the control limits are drawn.
enum class ControlLimitMode : std::uint8_t { Off, Lines, Box };

/// The four control limits: two levels of the left Y axis and two of the lower X axis.
enum class ControlLimitId : std::uint8_t { Y1, Y2, X1, X2 };

/// How a 3D graph shows its data.
enum class PlotType3D : std::uint8_t {
    Scatter,
    Space,
    Spectral,
    Deviation,
    Trace,
    Ribbons,
    Block,
    Box,
    Surface,
    Contour,
};

/// Whether the type shows a grid of given values rather than points or a computed surface.
constexpr bool has_fixed_grid(PlotType3D type) {
    return type >= PlotType3D::Ribbons && type <= PlotType3D::Box;
}

/// Where the values of a 3D graph's grid come from.
enum class SurfaceMethod : std::uint8_t {
    RawData,
    LinearSmooth,
    QuadraticSmooth,
    LeastSquares,
    NegativeExponential,
    SplineSmooth,
    UserFunction,
    Fixed, ///< the front end has filled the grid
};

/// The logarithm that a logarithmic Z axis takes. The codes are the reverse of `FitLogBase`.
enum class AxisLogBase : std::uint8_t { Ten, Natural };

/// Whether contours are lines or coloured bands.
enum class ContourStyle : std::uint8_t { Lines, Colours };

/// What is written beside each point of a 3D plot.
enum class FiguresMode3D : std::uint8_t { None, OnlyX, OnlyY, OnlyZ, XY, XZ, YZ, XYZ, Labels };

/// The faces of the 3D box, and of each bar in it.
enum class BoxFace : std::uint8_t { MinX, MaxX, MinY, MaxY, MinZ, MaxZ };

/// What the cells of a matrix graph show, and how the variables are paired.
enum class MatrixType : std::uint8_t {
    SquareScatter,
    SquareLine,
    SquareColumn,
    RectangularScatter,
    RectangularLine,
    RectangularColumn,
};

/// Whether some variables make the rows and the others the columns.
constexpr bool is_rectangular(MatrixType type) {
    return type >= MatrixType::RectangularScatter;
}

/// The picture that stands for a case in an icon graph.
enum class IconType : std::uint8_t { ChernoffFaces, Stars, SunRays, Polygons, Pies, Columns, Lines, Profiles };

/// The parts of a Chernoff face that have a line style of their own.
enum class FacePart : std::uint8_t { Face, Nose, Mouth, Eyes, Eyebrows, Pupils };

} // namespace nuv
