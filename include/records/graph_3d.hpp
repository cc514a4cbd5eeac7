#pragma once

#include "records/graph_2d.hpp"

namespace nuv {

/// One series of a 3D graph. Plots may share their x and y arrays.
struct Plot3DRecord {
    FixedText<11> name;  ///< the first legend line
    FixedText<15> label; ///< the second legend line
    le::u16 value_count;
    EnumArray<Axis3D, FarPtr<le::f32>, 3> values;
    LineStyle z_line; ///< from each point to the base
    MarkerStyle marker;
};
static_assert(sizeof(Plot3DRecord) == 46 && offsetof(Plot3DRecord, values) == 28);

/// The formula of a surface z = f(x, y).
struct UserFunction3D {
    /// A graph file holds all but the last byte.
    static constexpr std::size_t size_in_file = 154;

    u8 max_length;
    u8 scroll; ///< the first character that the editing field shows
    UserFunctionText text;
    Reserved<1> reserved;
};
static_assert(sizeof(UserFunction3D) == 155);

/// Three numbers that belong to the axes. Unset when x is missing.
struct Triple {
    le::f32 x, y, z;
};

/// The eye, in units where the box reaches from -1 to 1.
using ViewPoint3D = Triple;

/// The relative lengths of the box's edges.
using BoxProportions = Triple;

/// The lines of a surface that run along one axis.
struct MeshLines {
    Flag on;
    Pen pen;
};

/// The style bytes of a 3D graph as a whole.
struct Options3D {
    LineStyle gridline;
    u8 value_size; ///< of the values on all scales
    u8 value_colour;
    Reserved<3> reserved1;
    TextStyle figures_style;
    TextStyle legend_style;
    Flag show_hidden_lines;
    u8 top_colour; ///< of a surface's upper side, where the shading colours take its place
    u8 top_pattern;
    u8 bottom_colour;
    u8 bottom_pattern;
    MeshLines x_lines;
    MeshLines y_lines;
    u8 last_shading_level; ///< the number of levels less one
    std::array<u8, 9> shading_colours;
    Reserved<1> reserved2;
    Pen trace;
    Pen contour;
    EnumArray<BoxFace, u8, 6> wall_colours; ///< of the faces of boxes, blocks and ribbons
    EnumArray<BoxFace, u8, 6> wall_patterns;
    Pen border; ///< around those faces
};
static_assert(sizeof(Options3D) == 52 && offsetof(Options3D, show_hidden_lines) == 12 &&
              offsetof(Options3D, last_shading_level) == 23 && offsetof(Options3D, wall_colours) == 38);

/// The fitted polynomial of a surface. A plane has only the first three terms.
struct SurfaceCoefficients {
    le::f32 constant, x, y, xx, xy, yy;
};

/// The 3D family's part of the shared record.
struct Graph3D {
    /// The `strata_shown` of a drawing that was not stopped.
    static constexpr std::int16_t all_strata = 32767;
    /// The nodes that the front end reserves for each grid.
    static constexpr int grid_capacity = 2500;

    le::u16 plot_count;
    le::u16 point_label_count;
    u8 grid_limit; ///< the most nodes in either direction
    Reserved<1> reserved1;
    le::i16 grid_columns; ///< nodes along X
    le::i16 grid_rows;    ///< nodes along Y
    EnumArray<Axis3D, AxisStyle, 3> axes;
    EnumArray<Axis3D, ScaleRecord, 3> scales;
    EnumArray<Axis3D, ScaleRecord, 3> manual_scales; ///< kept by the editor while a scale is automatic
    Flag second_surface;                             ///< two views side by side
    Flag animated;                                   ///< a key is awaited after each stratum
    le::i16 strata_shown;
    Flag strata_limited; ///< only `strata_shown` strata are drawn
    u8 layout_field;     ///< where the editor stood when it was left
    AxisLogBase log_base;
    SurfaceMethod surface_method;
    PlotType3D type;
    Flag marking;     ///< points outside `marked_points` take the marker of plot 1
    Flag no_raw_data; ///< a trace runs through the grid's nodes
    Flag spikes;      ///< the raw data are shown with a surface
    Flag contour_on;  ///< a contour map lies under a surface or trace
    ContourStyle contour_style;
    Flag legend_on;
    u8 spectral_planes;
    FiguresMode3D figures;
    Reserved<3> reserved2;
    le::f32 contour_step;
    le::f32 floor_drop; ///< how far the contour map lies below the Z minimum
    le::f32 deviation_level;
    ViewPoint3D view_point;
    BoxProportions proportions;
    /// Which of the four edges along each axis are drawn; the first is the scale line.
    EnumArray<Axis3D, std::array<Flag, 4>, 3> edges;
    EnumArray<BoxFace, GridMode, 6> wall_grids;
    Options3D options;
    le::i16 x_margin; ///< per cent of a cell left free around a box or ribbon
    le::i16 y_margin;
    FarPtr<u8> marked_points; ///< null, or a bit for each value of plot 0
    FarPtr<PointLabel> point_labels;
    EnumArray<Axis3D, FarPtr<AxisDescTable>, 3> scale_tables;
    std::array<SurfaceCoefficients, 2> coefficients;
    le::f32 grid_z_min;
    le::f32 grid_z_max;
    Reserved<10> reserved3; ///< the last field that a graph file holds
    std::array<FarPtr<Plot3DRecord>, max_plots> plot_records;
    FarPtr<le::f32> grid_1; ///< node (ix, iy) is at ix * grid_rows + iy
    FarPtr<le::f32> grid_2;
    FarPtr<UserFunction3D> user_function;
    Flag grid_valid;
    Reserved<1> reserved4;

    /// Whether the type is drawn from a grid and not from points.
    constexpr bool needs_grid() const {
        return type >= PlotType3D::Ribbons || (second_surface && type != PlotType3D::Scatter);
    }

    /// The slots that `plot_count` covers.
    constexpr std::span<const FarPtr<Plot3DRecord>> plots() const {
        return std::span(plot_records).first(plot_count < max_plots ? plot_count.get() : max_plots);
    }
};

} // namespace nuv
