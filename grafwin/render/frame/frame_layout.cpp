/*
 * Shrinks an area step by step to the plot rectangle that leaves room for the values, ticks and
 * lines of four axes. Text heights and widths depend on the style last set on the canvas, so a
 * style must be set before they are read. The rooms found here mirror the distances at which
 * FrameState2D later writes the values and draws the ticks, so a change on one side needs its
 * match on the other.
 */
#include "grafwin/render/frame/frame_layout.hpp"

#include "common/graph/fatal_error.hpp"
#include "grafwin/render/frame/axis_map.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::grafwin {
namespace {

constexpr std::size_t most_in_one_row = 10;
constexpr std::size_t most_in_two_rows = 13;

using Labels = std::span<const ValueLabel>;

Margins outside(AxisId axis, int room) {
    switch (axis) {
    case AxisId::LeftY: return {.left = room};
    case AxisId::LowerX: return {.bottom = room};
    case AxisId::RightY: return {.right = room};
    case AxisId::TopX: break;
    }
    return {.top = room};
}

/// How wide the values of an axis are, in the text style in force.
struct LabelMetrics {
    int widest = 0, first = 0, last = 0;
};

LabelMetrics axis_label_metrics(const TextLayer& text, Labels labels) {
    LabelMetrics metrics;
    for (const ValueLabel& label : labels)
        metrics.widest = std::max(metrics.widest, text.width(label.text));
    if (!labels.empty())
        metrics = {metrics.widest, text.width(labels.front().text), text.width(labels.back().text)};
    return metrics;
}

/// The room that values written across their axis take.
int crosswise_room(const Canvas& canvas, Labels labels) {
    // Half a text height and half of gap_y4 part the values from the ticks, as in draw_values.
    return axis_label_metrics(canvas.text, labels).widest + canvas.text.height() / 2 + canvas.lengths().gap_y4 / 2;
}

AxisMap map_across(Rect plot, const ScaleRecord& scale) {
    return {scale, plot.x1, width_of(plot)};
}

/// The plot rectangle, narrowed so that the first and the last value stay inside the area.
Rect keep_ends_inside(const TextLayer& text, Labels labels, const GeneralRecord2D& general, AxisId axis, Rect area,
                      Rect plot) {
    const AxisMap map = map_across(plot, scale_of(general, axis));
    const bool from_table = general.axes[axis].values_mode == ValuesMode::Text;
    // Numeric values are taken to stand at the ends of the plot. Those of a table may lie anywhere
    // on the scale, so their places are mapped. The labels must not be empty here.
    const int first = from_table ? map.to_device(labels.front().value) : plot.x1;
    const int last = from_table ? map.to_device(labels.back().value) : plot.x2;
    const LabelMetrics metrics = axis_label_metrics(text, labels);
    // A centred value overhangs its place by half its width: with the area starting at 0, a first
    // place at 20 and a width of 60, the left side moves in by 0 + 30 - 20 = 10. A value with room
    // to spare gives 0, so the plot is not widened.
    return inset(plot, Margins{.left = std::max(area.x1 + metrics.first / 2 - first, 0),
                               .right = std::max(last + metrics.last / 2 - area.x2, 0)});
}

/// The room that the values of a horizontal axis take.
int value_room(Canvas& canvas, TextStyle style, Labels labels, LabelRows rows) {
    canvas.text.set_style(style, rows == LabelRows::Turned ? Heading::Up : Heading::Right);
    if (rows == LabelRows::Turned)
        return crosswise_room(canvas, labels);
    const int height = canvas.text.height();
    const int half_gap = canvas.lengths().gap_y4 / 2;
    // With a height of 20 and a half gap of 3, one row takes 33: draw_values centres it at 23, and
    // its far edge is 10 further out. The second row lies another 23 out, which makes 56.
    const int one_row = height * 3 / 2 + half_gap;
    return rows == LabelRows::Two ? one_row + height + half_gap : one_row;
}

void axis_label_extent_x(Canvas& canvas, const GeneralRecord2D& general, AxisId axis, Rect area, FrameLayout& layout) {
    const std::vector<ValueLabel> labels = labels_of(general, axis);
    if (labels.empty())
        return;
    TextLayer& text = canvas.text;
    const TextStyle style = value_style_of(general);
    LabelRows& rows = axis == AxisId::LowerX ? layout.lower : layout.top;
    rows = rows_for(labels.size());
    layout.plot = inset(layout.plot, outside(axis, value_room(canvas, style, labels, rows)));
    // A turned value is centred on its place, so only half its height can stick out sideways. The
    // height read here is that of the turned style, which value_room has set.
    if (rows == LabelRows::Turned) {
        layout.plot.x1 = std::max(layout.plot.x1, area.x1 + text.height() / 2);
        layout.plot.x2 = std::min(layout.plot.x2, area.x2 - text.height() / 2);
    } else {
        text.set_style(style);
        layout.plot = keep_ends_inside(text, labels, general, axis, area, layout.plot);
    }
}

} // namespace

LabelRows rows_for(std::size_t count) {
    return count > most_in_two_rows ? LabelRows::Turned : count > most_in_one_row ? LabelRows::Two : LabelRows::One;
}

const ScaleRecord& scale_of(const GeneralRecord2D& general, AxisId axis) {
    return general.scales[is_horizontal(axis) ? AxisId::LowerX : axis];
}

std::vector<ValueLabel> labels_of(const GeneralRecord2D& general, AxisId axis) {
    const AxisDescTable* table = try_deref(general.scale_tables[is_horizontal(axis) ? AxisId::LowerX : axis]);
    // The top axis shares the lower one's scale and table, but its own style decides whether and
    // how its values are written.
    return value_labels(general.axes[axis], scale_of(general, axis), table);
}

TextStyle value_style_of(const GeneralRecord2D& general) {
    return general.axes[AxisId::LowerX].value_style;
}

int axis_line_room(const Canvas& canvas, const AxisStyle& style) {
    return style.line_on ? canvas.device.line_width(style.line.width) : 0;
}

int axis_tick_outside(const Canvas& canvas, const AxisStyle& style) {
    const auto reach = [&](TickKind kind, int size) {
        return kind == TickKind::Outside || kind == TickKind::Crossed ? canvas.lengths().gap_steps[size] : 0;
    };
    // Minor ticks are drawn at half the length of their size, so they count half here too: an
    // inside major tick with an outside minor one of size length 8 gives 4.
    return std::max(reach(style.major_kind, style.major_size), reach(style.minor_kind, style.minor_size) / 2);
}

Rect axis_label_extent_y(Canvas& canvas, const GeneralRecord2D& general, AxisId axis, Rect area, Rect plot) {
    const std::vector<ValueLabel> labels = labels_of(general, axis);
    canvas.text.set_style(value_style_of(general));
    // The widest is 0 both without labels and with labels of no width, and neither needs any room.
    if (axis_label_metrics(canvas.text, labels).widest == 0)
        return plot;
    const int half_line = canvas.text.height() / 2;
    plot = inset(plot, outside(axis, crosswise_room(canvas, labels)));
    // A value at an end of the axis is centred on it, so half a line must fit between there and
    // the area's border. A side that is already far enough in stays put.
    return {plot.x1, std::max(plot.y1, area.y1 + half_line), plot.x2, std::min(plot.y2, area.y2 - half_line)};
}

FrameLayout layout_plot_area(Canvas& canvas, const GeneralRecord2D& general, Rect area) {
    FrameLayout layout{area};
    // The vertical axes come first, because keep_ends_inside has to know how far their values have
    // already moved the plot's left and right sides.
    for (const AxisId axis : {AxisId::LeftY, AxisId::RightY})
        layout.plot = axis_label_extent_y(canvas, general, axis, area, layout.plot);
    for (const AxisId axis : {AxisId::TopX, AxisId::LowerX})
        axis_label_extent_x(canvas, general, axis, area, layout);
    for (const AxisId axis : all_axes_2d) {
        const AxisStyle& style = general.axes[axis];
        layout.plot =
            inset(layout.plot, outside(axis, axis_line_room(canvas, style) + axis_tick_outside(canvas, style)));
    }
    if (is_empty(layout.plot))
        fatal_error(ErrorNumber::FrameDraw);
    return layout;
}

} // namespace nuv::grafwin
