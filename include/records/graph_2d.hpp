#pragma once

#include "records/axes.hpp"
#include "records/fits.hpp"
#include "records/points.hpp"

namespace nuv {

/// The plots that a 2D or 3D graph can hold.
inline constexpr int max_plots = 10;

/// A level marked across the plot area.
struct ControlLimit {
    LineStyle line;
    Flag on;
    le::f32 value;
};
static_assert(sizeof(ControlLimit) == 8);

/// The frame of a 2D graph: axes, scales, control limits and gridlines.
struct GeneralRecord2D {
    Reserved<4> reserved1;
    EnumArray<AxisId, AxisStyle, 4> axes;
    EnumArray<AxisId, ScaleRecord, 4> scales;
    EnumArray<AxisId, ScaleRecord, 4> manual_scales;          ///< kept by the editor while a scale is automatic
    EnumArray<AxisId, FarPtr<AxisDescTable>, 4> scale_tables; ///< null without one; the top axis reads the lower one's
    Reserved<9> reserved2;
    ControlLimitMode limit_mode;
    EnumArray<ControlLimitId, ControlLimit, 4> limits;
    LineStyle gridline;
    GridMode grid_mode;
};
static_assert(sizeof(GeneralRecord2D) == 234 && offsetof(GeneralRecord2D, scales) == 60 &&
              offsetof(GeneralRecord2D, scale_tables) == 172 && offsetof(GeneralRecord2D, limit_mode) == 197 &&
              offsetof(GeneralRecord2D, gridline) == 230);

/// The categories of one variable of a categorized graph.
struct PieRecord {
    static constexpr int max_entries = 16;

    FixedText<21> title; ///< the variable's name
    Reserved<2> reserved1;
    TextStyle caption_style;
    u8 entry_count; ///< may exceed `max_entries`; only so many are described
    Reserved<1> reserved2;
    std::array<FixedText<21>, max_entries> names;
    Reserved<1> reserved3;
    std::array<le::f32, max_entries> values;
    std::array<le::f32, max_entries> lower_bounds;
    std::array<le::f32, max_entries> upper_bounds; ///< equal to the lower bound for a category of one value
    Reserved<64> reserved4;
};
static_assert(sizeof(PieRecord) == 620 && offsetof(PieRecord, caption_style) == 23 &&
              offsetof(PieRecord, names) == 27 && offsetof(PieRecord, lower_bounds) == 428);

/// What is written beside the points.
struct Figures {
    FiguresMode mode;
    Reserved<2> reserved;
    TextStyle style;
};

/// Where a pie stands and how large it is. With both radii 0 it is placed automatically.
struct PieGeometry {
    /// The `coded_y_radius` of an automatic size with thickness.
    static constexpr float automatic_thick = 1024;

    le::f32 centre_x, centre_y; ///< in data units
    le::f32 start_angle;        ///< degrees clockwise from 12 o'clock
    le::f32 coded_y_radius;     ///< negative for a pie with thickness
    le::f32 x_radius;           ///< per cent of the plot's width; 0 for a circle

    /// Whether the pie is drawn with a visible side.
    constexpr bool thick() const { return coded_y_radius < 0 || coded_y_radius == automatic_thick; }

    /// The vertical radius in per cent of the plot's height.
    constexpr float y_radius() const {
        if (coded_y_radius == automatic_thick)
            return 0;
        return coded_y_radius < 0 ? -coded_y_radius : coded_y_radius.get();
    }

    /// Stores the vertical radius and the thickness, which share a field.
    constexpr void set_y_radius(float radius, bool with_thickness) {
        if (!with_thickness)
            coded_y_radius = radius;
        else
            coded_y_radius = radius == 0 ? automatic_thick : -radius;
    }
};

/// The ellipse a dx^2 + 2 b dx dy + c dy^2 = 1 around a centre.
struct DataEllipse {
    le::f32 centre_x, centre_y;
    le::f32 a, b, c;
};

/// One series of a 2D graph and how it is drawn.
struct PlotRecord2D {
    FixedText<11> name;  ///< the first legend line
    FixedText<13> label; ///< the second legend line
    TextStyle legend_style;
    u8 partner; ///< of a MIN-MAX plot: the slot with the other ends of the ranges
    PlotType2D type;
    le::u16 created_count; ///< the points given when the series was made; the editor recounts the ones not missing
    le::u16 capacity;      ///< of each of the two lists
    le::u16 used_count;    ///< the points up to the last one in use
    FarPtr<PointChunk> points;
    /// Null, or a code for each point: in x the fill of a slice or bar, in y (slot 0 only) the panel of the case.
    FarPtr<PointChunk> codes;
    FarPtr<PieRecord> x_categories; ///< in slot 0 of a categorized graph; else null
    FarPtr<PieRecord> y_categories;
    YSide side;
    PlotFit fit;
    Figures figures;
    MarkerStyle marker;
    Flag markers_on; ///< on lines and bars
    FillStyle fill;
    Reserved<1> reserved1;
    Flag area_on; ///< a line or step plot is filled down to the bottom
    LineStyle line;
    Reserved<1> reserved2;
    LineStyle connecting_line; ///< through the points of a range or bar plot
    Flag connecting_line_on;
    u8 clearing_size; ///< size step of the square cleared under the markers of a line
    BarStyle bar_style;
    le::f32 level; ///< where deviation bars start
    le::f32 width; ///< of bars, boxes and range caps, in data units
    PieGeometry pie;
    DataEllipse ellipse;
    LineStyle ellipse_line;
    Flag ellipse_on;
    FarPtr<FitCurveCache> curve_cache;
    le::f32 band_factor; ///< of the confidence bands of a linear fit; 0 or missing for none

    /// The Y axis that the plot is scaled on.
    constexpr AxisId y_axis() const { return side == YSide::Left ? AxisId::LeftY : AxisId::RightY; }
};
static_assert(sizeof(PlotRecord2D) == 150 && offsetof(PlotRecord2D, type) == 27 &&
              offsetof(PlotRecord2D, points) == 34 && offsetof(PlotRecord2D, fit) == 51 &&
              offsetof(PlotRecord2D, figures) == 67 && offsetof(PlotRecord2D, marker) == 72 &&
              offsetof(PlotRecord2D, line) == 80 && offsetof(PlotRecord2D, bar_style) == 89 &&
              offsetof(PlotRecord2D, pie) == 98 && offsetof(PlotRecord2D, ellipse) == 118 &&
              offsetof(PlotRecord2D, curve_cache) == 142);

/// Where the 2D editor stood when it was left.
struct EditorState2D {
    u8 general_field;
    u8 data_field;
    std::array<le::u16, 3> first_rows; ///< of the three columns of the spreadsheet
    std::array<u8, 3> shown_plots;
    Flag written_back;
};

/// The 2D family's part of the shared record.
struct Graph2D {
    u8 plot_count;
    CategoryCaptionForm categ_form_x;
    CategoryCaptionForm categ_form_y;
    Reserved<2> reserved1;
    Figures figures;      ///< what the editor gives all plots
    PlotType2D plot_type; ///< the type that all plots share, or Mixed
    Graph2DMode mode;
    EditorState2D editor;
    PanelScales categ_scale;
    Reserved<1> reserved2;
    le::u16 case_label_count;
    FarPtr<CaseLabel> case_labels; ///< room for `max_case_labels`
    CaseBitSet marked_cases;
    FarPtr<GeneralRecord2D> general_record;
    std::array<FarPtr<PlotRecord2D>, max_plots> plot_records;
    Reserved<8> reserved3;

    /// Whether the graph is a grid of panels.
    constexpr bool categorized() const {
        return mode == Graph2DMode::CategorizedByOne || mode == Graph2DMode::CategorizedByTwo;
    }

    /// The slots that `plot_count` covers.
    constexpr std::span<const FarPtr<PlotRecord2D>> plots() const {
        return std::span(plot_records).first(plot_count < max_plots ? plot_count : max_plots);
    }
};

} // namespace nuv
