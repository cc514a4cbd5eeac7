#pragma once

#include "grafwin/render/canvas.hpp"
#include "grafwin/render/frame/ticks.hpp"

/// The room that the four axes of a 2D frame take.
namespace nuv::grafwin {

/// How the values of a horizontal axis are written, which their count decides.
enum class LabelRows { One, Two, Turned };

/// Many values take turns between two rows, and more are turned.
LabelRows rows_for(std::size_t count);

/// A plot rectangle, and how the values below and above it are to be written.
struct FrameLayout {
    Rect plot;
    LabelRows lower = LabelRows::One;
    LabelRows top = LabelRows::One;
};

constexpr bool is_horizontal(AxisId axis) {
    return axis == AxisId::LowerX || axis == AxisId::TopX;
}

/// The scale of an axis; the top one shows the lower one's.
const ScaleRecord& scale_of(const GeneralRecord2D& general, AxisId axis);
/// What is written along an axis.
std::vector<ValueLabel> labels_of(const GeneralRecord2D& general, AxisId axis);
/// The style of the values of all four axes, and of the legend.
TextStyle value_style_of(const GeneralRecord2D& general);

/// The device width of an axis' line; 0 when it is off.
int axis_line_room(const Canvas& canvas, const AxisStyle& style);
/// How far an axis' ticks reach outside the line.
int axis_tick_outside(const Canvas& canvas, const AxisStyle& style);

/// A plot rectangle within an area, shrunk for the values of a vertical axis.
Rect axis_label_extent_y(Canvas& canvas, const GeneralRecord2D& general, AxisId axis, Rect area, Rect plot);

/// What is left of an area once all values, ticks and lines have their room. More than ten values of a horizontal axis
/// take two rows, and more than thirteen are turned. Ends the program with `ErrorNumber::FrameDraw` when that is
/// nothing.
FrameLayout layout_plot_area(Canvas& canvas, const GeneralRecord2D& general, Rect area);

} // namespace nuv::grafwin
