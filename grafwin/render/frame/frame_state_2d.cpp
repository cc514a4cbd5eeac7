/*
 * Draws the axes of a 2D plot and all that belongs to them, on two rectangles nested in the
 * layout's. Where an axis line is on, data_ follows its centre and axes_ its inner edge. Places
 * along an axis come from map(), which spans data_; distances across it are counted from axes_ by
 * beside(). draw_plot_frame fixes the order of painting, in which later steps cover earlier ones,
 * and the steps set the line or text style they need before they draw.
 */
#include "grafwin/render/frame/frame_state_2d.hpp"

#include "grafwin/render/device/scoped.hpp"

namespace nuv::grafwin {
namespace {

// The margins are filled by position, so the order left, bottom, right, top must stay that of the
// members of Margins.
template <class Room>
Margins for_each_side(Room room) {
    return {room(AxisId::LeftY), room(AxisId::LowerX), room(AxisId::RightY), room(AxisId::TopX)};
}

} // namespace

FrameState2D::FrameState2D(Canvas& canvas, const GeneralRecord2D& general, const FrameLayout& layout)
    : canvas_(canvas), general_(general), layout_(layout),
      data_(inset(layout.plot,
                  for_each_side([&](AxisId axis) { return axis_line_room(canvas, general.axes[axis]) / 2; }))),
      axes_(inset(data_, for_each_side([&](AxisId axis) { return half_line(axis); }))) {}

AxisMap FrameState2D::map(AxisId axis) const {
    const ScaleRecord& scale = scale_of(general_, axis);
    // Device y grows upwards here, so a vertical scale has its minimum at y1.
    return is_horizontal(axis) ? AxisMap(scale, data_.x1, width_of(data_)) : AxisMap(scale, data_.y1, height_of(data_));
}

// Follows the lower and left axes only; the right axis' scale has no part in it.
GraphScaling FrameState2D::scaling() const {
    const AxisMap x = map(AxisId::LowerX);
    const AxisMap y = map(AxisId::LeftY);
    return {.x_min = static_cast<float>(x.min()),
            .y_min = static_cast<float>(y.min()),
            .x_factor = static_cast<float>(x.factor()),
            .y_factor = static_cast<float>(y.factor()),
            .origin = {data_.x1, data_.y1}};
}

void FrameState2D::draw_plot_frame(const std::function<void()>& draw_plots) const {
    for (const AxisId axis : all_axes_2d)
        draw_axis_line(axis);
    draw_grid();
    {
        // The clip ends with this block, before the ticks and values are drawn, as those reach
        // outside it.
        const ScopedClip clip(canvas_.device, inside());
        draw_plots();
    }
    // The horizontal axes first, where ticks and values meet in the corners.
    constexpr std::array axes_in_turn{AxisId::LowerX, AxisId::TopX, AxisId::LeftY, AxisId::RightY};
    for (const AxisId axis : axes_in_turn)
        draw_axis_ticks(axis);
    draw_reference_lines();
    draw_axis_x(AxisId::LowerX);
    draw_axis_x(AxisId::TopX);
    draw_axis_y(AxisId::LeftY);
    draw_axis_y(AxisId::RightY);
}

// A negative distance leads into the plot. With axes_.x1 at 104, a distance of 2 on the left axis
// gives 102, and -10 gives 114.
Point FrameState2D::beside(AxisId axis, int along, int distance) const {
    switch (axis) {
    case AxisId::LeftY: return {axes_.x1 - distance, along};
    case AxisId::LowerX: return {along, axes_.y1 - distance};
    case AxisId::RightY: return {axes_.x2 + distance, along};
    case AxisId::TopX: break;
    }
    return {along, axes_.y2 + distance};
}

// Counts the width even when the line is off, unlike axis_line_room.
int FrameState2D::half_line(AxisId axis) const {
    return canvas_.device.line_width(general_.axes[axis].line.width) / 2;
}

void FrameState2D::draw_axis_line(AxisId axis) const {
    const AxisStyle& style = general_.axes[axis];
    if (!style.line_on)
        return;
    const int half = half_line(axis);
    // The ends stop half a width short of the plot's corners, which is where the centre of an
    // equally wide neighbouring line runs.
    const Rect ends = inset(layout_.plot, half);
    canvas_.device.set_line_style(solid_line(style.line));
    canvas_.device.line(beside(axis, is_horizontal(axis) ? ends.x1 : ends.y1, half),
                        beside(axis, is_horizontal(axis) ? ends.x2 : ends.y2, half));
}

void FrameState2D::draw_grid() const {
    Device& device = canvas_.device;
    device.set_line_style(general_.gridline);
    // Both ends of a gridline stay half its own width inside axes_, so that it does not run into
    // the axis lines.
    const int inwards = -device.line_width(general_.gridline.width) / 2;
    const auto draw_lines = [&](AxisId axis, AxisId opposite) {
        // grid_values leaves out what lies within a tenth of a step of the limits, where a
        // gridline would all but coincide with an axis line.
        for (const double value : grid_values(scale_of(general_, axis))) {
            const int along = map(axis).to_device(value);
            device.line(beside(axis, along, inwards), beside(opposite, along, inwards));
        }
    };
    if (general_.grid_mode == GridMode::X || general_.grid_mode == GridMode::Both)
        draw_lines(AxisId::LowerX, AxisId::TopX);
    if (general_.grid_mode == GridMode::LeftY || general_.grid_mode == GridMode::Both)
        draw_lines(AxisId::LeftY, AxisId::RightY);
}

void FrameState2D::draw_axis_ticks(AxisId axis) const {
    const AxisStyle& style = general_.axes[axis];
    const ScaleRecord& scale = scale_of(general_, axis);
    const StepTable& lengths = canvas_.lengths().gap_steps;
    canvas_.device.set_line_style(solid_line(style.line));
    draw_ticks(axis, major_ticks(scale), style.major_kind, lengths[style.major_size]);
    // The halving must match axis_tick_outside, which reserves the room for these ticks.
    draw_ticks(axis, minor_ticks(scale), style.minor_kind, lengths[style.minor_size] / 2);
}

void FrameState2D::draw_ticks(AxisId axis, std::span<const double> values, TickKind kind, int length) const {
    if (kind == TickKind::Off)
        return;
    const int line = axis_line_room(canvas_, general_.axes[axis]);
    const int outer = kind == TickKind::Inside ? half_line(axis) : line + length;
    const int inner = kind == TickKind::Outside ? line - half_line(axis) : -length;
    const AxisMap scale = map(axis);
    for (const double value : values) {
        const int along = scale.to_device(value);
        canvas_.device.line(beside(axis, along, outer), beside(axis, along, inner));
    }
}

void FrameState2D::draw_reference_lines() const {
    using enum ControlLimitId;
    Device& device = canvas_.device;
    // Limits may lie beyond the scale and then map outside the plot; the clip cuts off what they
    // would draw there.
    const ScopedClip clip(device, axes_);
    const auto scale_for = [&](ControlLimitId id) {
        return map(id == X1 || id == X2 ? AxisId::LowerX : AxisId::LeftY);
    };
    const auto place = [&](ControlLimitId id) { return scale_for(id).to_device(general_.limits[id].value); };

    if (general_.limit_mode == ControlLimitMode::Box) {
        // All four sides of the box take the line style of Y1.
        device.set_line_style(general_.limits[Y1].line);
        device.rect_outline({place(X1), place(Y2), place(X2), place(Y1)});
    } else if (general_.limit_mode == ControlLimitMode::Lines) {
        for (const ControlLimitId id : {Y1, Y2, X1, X2}) {
            const ControlLimit& limit = general_.limits[id];
            // On a logarithmic axis a limit of zero or less has no finite place to convert to a
            // device coordinate. One that is merely off the scale passes, and is left to the clip.
            if (!limit.on || !scale_for(id).can_map(limit.value))
                continue;
            device.set_line_style(limit.line);
            if (id == X1 || id == X2)
                device.line({place(id), data_.y1}, {place(id), data_.y2});
            else
                device.line({data_.x1, place(id)}, {data_.x2, place(id)});
        }
    }
}

void FrameState2D::draw_axis_x(AxisId axis) const {
    const LabelRows rows = axis == AxisId::LowerX ? layout_.lower : layout_.top;
    const bool turned = rows == LabelRows::Turned;
    canvas_.text.set_style(value_style_of(general_), turned ? Heading::Up : Heading::Right);
    // Turned text reads upwards, so below the plot its end faces the axis, and above the plot its
    // beginning does. Upright values are centred on their ticks.
    canvas_.text.set_alignment(!turned                  ? HAlign::Centre
                               : axis == AxisId::LowerX ? HAlign::Right
                                                        : HAlign::Left,
                               VAlign::Half);
    draw_values(axis, rows);
}

void FrameState2D::draw_axis_y(AxisId axis) const {
    canvas_.text.set_style(value_style_of(general_));
    // The side of the text that faces the axis is aligned, so values of different widths keep the
    // same distance from it.
    canvas_.text.set_alignment(axis == AxisId::LeftY ? HAlign::Right : HAlign::Left, VAlign::Half);
    draw_values(axis, LabelRows::One);
}

void FrameState2D::draw_values(AxisId axis, LabelRows rows) const {
    const bool crosswise = !is_horizontal(axis) || rows == LabelRows::Turned;
    TextLayer& text = canvas_.text;
    const AxisStyle& style = general_.axes[axis];
    const int gap = canvas_.lengths().gap_y4 / 2;
    // This is the distance to the middle of the text, since it is aligned by half its height. With
    // ticks of 10, a line of 4, a gap of 3 and a height of 20, upright values lie at 37 and a
    // second row at 60; turned ones start at 27. The height is that of the style the caller has
    // set.
    const int first_row = axis_tick_outside(canvas_, style) + axis_line_room(canvas_, style) + gap +
                          (crosswise ? text.height() / 2 : text.height());
    const int second_row = rows == LabelRows::Two ? first_row + text.height() + gap : first_row;

    const std::vector<ValueLabel> labels = labels_of(general_, axis);
    // Values with even indices take the first row and the others the second, so neighbours do not
    // crowd each other. Without a second row both distances are equal.
    for (std::size_t i = 0; i < labels.size(); ++i)
        text.draw(beside(axis, map(axis).to_device(labels[i].value), i % 2 == 0 ? first_row : second_row),
                  labels[i].text);
}

} // namespace nuv::grafwin
