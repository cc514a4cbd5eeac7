#pragma once

#include "records/graph_2d.hpp"

#include <optional>

// The options of the setters of `Builder2D`. What an option leaves empty stays as it is, which for a new graph means
// that the style file decides.
namespace nuv::grafmenu {

/// How a plot is drawn.
struct PlotTypeOptions {
    PlotType2D type = PlotType2D::Scatter;
    bool markers = false; ///< on lines and bars
    bool area = false;
    bool connecting_line = false;
    BarStyle bar_style = BarStyle::Line;
    float level = 0; ///< of deviation bars; missing counts as 0
    float width = 0;
    FiguresMode figures = FiguresMode::None;
    int partner = 0;
};

/// The markers of a plot.
struct MarkerOptions {
    std::optional<Flag> on; ///< on lines and bars; other types have their own rule
    std::optional<MarkerType> type;
    std::optional<int> size;
    std::optional<int> colour;
};

/// The fill of a plot's boxes or area.
struct FillOptions {
    std::optional<bool> area;
    std::optional<int> pattern;
    std::optional<int> colour;
};

/// A line of a plot.
struct LineOptions {
    std::optional<LineType> type;
    std::optional<int> width;
    std::optional<int> colour;
};

/// Where a pie stands; all zero for an automatic place and size. See `PieGeometry` for the units.
struct PieOptions {
    float centre_x = 0;
    float centre_y = 0;
    float start_angle = 0; ///< 0 starts at 12 o'clock
    float y_radius = 0;
    float x_radius = 0;
    bool thick = false;
};

/// An ellipse by the box that it is inscribed in, and the x at which it touches the top of that box.
struct EllipseBox {
    double left, bottom, right, top;
    double top_x;
};

/// The tick marks of an axis.
struct TickOptions {
    std::optional<int> major_size;
    std::optional<TickKind> major_kind;
    std::optional<int> minor_size;
    std::optional<TickKind> minor_kind;
};

} // namespace nuv::grafmenu
