#include "grafwin/render/space/axes/axis_labels.hpp"

#include "grafwin/render/space/axes/axis_ticks.hpp"
#include "grafwin/render/space/axes/scale_lines.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::grafwin {
namespace {

/// In the box's space: between a scale's ticks and its values, and between those and the titles.
constexpr double label_gap = 0.1;
/// A device unit of text takes this many units of the box's space, divided by the shorter side of the view's rectangle.
constexpr double units_across_view = 3.6;
/// In device units, in the fixed font: the room that a line of titles takes beyond its height, half above and half
/// below it, and what the values at the bottom take beyond theirs.
constexpr int title_spacing = 192;
constexpr int value_spacing = title_spacing / 2;

/// The titles of an axis that are not empty, the inner one first.
std::vector<const TitleItem*> titles_of(const SharedRecord& record, Axis3D axis) {
    const int first = title::x_axis + 2 * static_cast<int>(axis);
    std::vector<const TitleItem*> titles;
    for (const int place : {first, first + 1})
        if (const TitleItem* item = try_deref(record.title_items.at(place)); item && !item->text.empty())
            titles.push_back(item);
    return titles;
}

/// The first number of a Z scale is left out where it would meet those on the floor.
std::vector<ValueLabel> scale_values(const Graph3D& graph, const BoxSpace& space, Axis3D axis) {
    const AxisStyle& style = graph.axes[axis];
    const ScaleRecord& scale = graph.scales[axis];
    std::vector<ValueLabel> values = g3d_value_labels(style, scale, try_deref(graph.scale_tables[axis]));
    if (axis == Axis3D::Z && style.values_mode == ValuesMode::Numeric && !values.empty() &&
        values.front().value - space.floor_height() < scale.step / 2)
        values.erase(values.begin());
    return values;
}

/// How far from a scale its values begin: beyond the ticks that stand out of the box, and a gap.
double value_depth(const AxisStyle& style) {
    const bool ticks_outside = style.major_kind == TickKind::Outside || style.major_kind == TickKind::Crossed;
    return (ticks_outside ? major_tick_length(style) : 0) + label_gap;
}

/// A title and the room it takes beyond what lies nearer the scale: a space, then its height.
struct TitleLine {
    const TitleItem* item;
    double space, height;
};

/// The room that the labels of an axis take beside its scale: first the values, then the titles, one beyond the other.
struct AxisLabelRoom {
    double values_from = 0;
    double widest_value = 0;
    std::vector<TitleLine> titles;

    double titles_from() const { return values_from + widest_value + label_gap; }
    double depth() const {
        double depth = titles_from();
        for (const TitleLine& line : titles)
            depth += line.space + line.height;
        return depth;
    }
};

/// Lays the labels of the scales out in a stroke font, in the planes of the box, a device unit of text taking `unit`
/// in the box's space.
class PlaneLabeller {
public:
    PlaneLabeller(TextLayer& text, const SharedRecord& record, const BoxSpace& space, double unit)
        : text_(text), record_(record), graph_(record.g3d), space_(space), camera_(space.eye()), unit_(unit) {}

    /// Every value of the axis counts, even one that is left out where it would meet others.
    AxisLabelRoom room_of(Axis3D axis) {
        const AxisStyle& style = graph_.axes[axis];
        AxisLabelRoom room{.values_from = value_depth(style)};
        text_.set_style(value_style());
        for (const ValueLabel& value :
             g3d_value_labels(style, graph_.scales[axis], try_deref(graph_.scale_tables[axis])))
            room.widest_value = std::max(room.widest_value, unit_ * text_.width(value.text));
        for (const TitleItem* title : titles_of(record_, axis)) {
            text_.set_style(title->style);
            const double height = unit_ * text_.height();
            room.titles.push_back({.item = title, .space = room.values_from / 4 + height / 2, .height = height});
        }
        return room;
    }

    /// The values read outwards from their ticks, and the titles along the scale, centred on it.
    std::vector<AxisLabel> labels_of(const ScaleLine& scale, const AxisLabelRoom& room) {
        std::vector<AxisLabel> labels;
        const TextStyle style = value_style();
        text_.set_style(style);
        for (const ValueLabel& value : scale_values(graph_, space_, scale.axis)) {
            const double half = unit_ * text_.width(value.text) / 2;
            const Vec3 middle = scale.at(space_.place(scale.axis, value.value), room.values_from + half);
            labels.push_back({.text = value.text, .style = style, .plane = plane_at(scale, middle, scale.offset_axis)});
        }
        double depth = room.titles_from();
        for (const TitleLine& line : room.titles) {
            depth += line.space + line.height;
            const Vec3 middle = scale.at(0, depth - line.height / 2);
            labels.push_back({.text = line.item->text.str(),
                              .style = line.item->style,
                              .plane = plane_at(scale, middle, scale.axis)});
        }
        return labels;
    }

private:
    TextStyle value_style() const { return {.colour = graph_.options.value_colour, .size = graph_.options.value_size}; }

    /// How a direction appears at the middle of a scale.
    RealPoint on_view_plane(const ScaleLine& scale, Vec3 direction) const {
        constexpr double probe = 0.01;
        const Vec3 middle = scale.at(0);
        return 1 / probe * (camera_.project_plane(middle + probe * direction) - camera_.project_plane(middle));
    }

    /// A text runs along one of the two axes of the plane of the scale and its ticks, and its letters stand up along
    /// the other, the way up that reads from left to right, or upwards along Z.
    TextPlane plane_at(const ScaleLine& scale, Vec3 middle, Axis3D run_axis) const {
        const Axis3D up_axis = run_axis == scale.axis ? scale.offset_axis : scale.axis;
        const RealPoint run = on_view_plane(scale, along(run_axis, 1));
        const RealPoint reading = run_axis == Axis3D::Z || run.x >= 0 ? run : -1 * run;
        return {.base = {middle.x, middle.y, middle.z},
                .along_axis = static_cast<int>(run_axis),
                .up_axis = static_cast<int>(up_axis),
                .up_sign = cross(reading, on_view_plane(scale, along(up_axis, 1))) > 0 ? 1 : -1,
                .scale = {unit_, unit_, unit_}};
    }

    TextLayer& text_;
    const SharedRecord& record_;
    const Graph3D& graph_;
    const BoxSpace& space_;
    Camera camera_;
    double unit_;
};

/// By the eye's octant, the sides of the box that the labels of X, Y and Z lie at: 1 at the maximum.
constexpr std::array<int, 8> x_label_sides{0, 0, 1, 1, 0, 0, 1, 1};
constexpr std::array<int, 8> y_label_sides{0, 1, 1, 0, 0, 1, 1, 0};
constexpr std::array<int, 8> z_label_sides{1, 0, 0, 1, 0, 0, 1, 1};

/// The values of X and Y stand to one side of their anchors, away from the box, and those of Z beside their scale.
HAlign value_alignment(const BoxSpace& space, const Camera& camera, const ScaleLine& scale) {
    const Vec3 eye = space.eye();
    const LabelSides sides = g3d_choose_view_octant(eye, space.box());
    const auto away = [&](Axis3D axis) { return sides.at_maximum[static_cast<int>(axis)] != (eye[axis] >= 0); };
    switch (scale.axis) {
    case Axis3D::X: return away(Axis3D::X) ? HAlign::Right : HAlign::Left;
    case Axis3D::Y: return away(Axis3D::Y) ? HAlign::Left : HAlign::Right;
    case Axis3D::Z: break;
    }
    const bool to_left = camera.project_plane(scale.at(0, 1)).x < camera.project_plane(scale.at(0)).x;
    return to_left ? HAlign::Right : HAlign::Left;
}

/// How steeply the box's edge along an axis runs on the view plane: 0 steep, 1 sloping, 2 flat.
int slope_code(const Camera& camera, const Box& box, Axis3D axis) {
    const RealPoint from = camera.project_plane(box.corner(0));
    const RealPoint to = camera.project_plane(box.corner(1 << static_cast<int>(axis)));
    const double run = std::abs(to.x - from.x);
    const double slope = run < 0.01 ? HUGE_VAL : std::abs(to.y - from.y) / run;
    return slope >= 2 ? 0 : slope >= 0.5 ? 1 : 2;
}

/// The lines of titles, from the line at a side of the room inwards.
struct TitleStack {
    std::vector<const TitleItem*> lines; ///< The outer one first.
    int height = 0;
};

TitleStack title_stack(TextLayer& text, const SharedRecord& record, Axis3D axis) {
    TitleStack stack;
    for (const TitleItem* title : titles_of(record, axis)) {
        stack.lines.insert(stack.lines.begin(), title);
        text.set_style(title->style);
        stack.height += text.height() + title_spacing;
    }
    return stack;
}

/// Stacks titles from the bottom of the room up, or from its top down.
void place_titles(TextLayer& text, const TitleStack& stack, Point corner, HAlign align, bool upwards,
                  std::vector<AxisLabel>& labels) {
    int y = corner.y;
    for (const TitleItem* title : stack.lines) {
        text.set_style(title->style);
        const int height = text.height() + title_spacing;
        const Point anchor{corner.x, upwards ? y + title_spacing / 2 : y - title_spacing / 2};
        labels.push_back({.text = title->text.str(),
                          .style = title->style,
                          .flat = FlatPlace{anchor, align, upwards ? VAlign::Bottom : VAlign::Top}});
        y += upwards ? height : -height;
    }
}

} // namespace

FixedFontLayout lay_fixed_font_labels_out(TextLayer& text, const SharedRecord& record, const BoxSpace& space,
                                          Rect rect) {
    const Graph3D& graph = record.g3d;
    const Camera camera(space.eye());
    const Rect square = g3d_square_rect(rect);
    std::vector<ScaleLine> scales = scale_lines_of(graph, space);
    std::erase_if(scales, [](const ScaleLine& scale) { return !scale.labelled; });
    const auto alignment_of = [&](Axis3D axis) {
        const auto scale = std::ranges::find(scales, axis, &ScaleLine::axis);
        return scale == scales.end() ? HAlign::Left : value_alignment(space, camera, *scale);
    };
    const auto stack_of = [&](Axis3D axis) {
        return std::ranges::find(scales, axis, &ScaleLine::axis) == scales.end() ? TitleStack{}
                                                                                 : title_stack(text, record, axis);
    };
    const TitleStack x_titles = stack_of(Axis3D::X), y_titles = stack_of(Axis3D::Y), z_titles = stack_of(Axis3D::Z);

    // The values read away from the box, towards the end of the square where they lie, and their titles stand at that
    // end.
    const auto title_end = [&](Axis3D axis) {
        return alignment_of(axis) == HAlign::Left ? HAlign::Right : HAlign::Left;
    };
    const auto at_bottom = [&](HAlign end) { return Point{end == HAlign::Right ? square.x2 : square.x1, square.y1}; };
    std::vector<AxisLabel> labels;
    place_titles(text, x_titles, at_bottom(title_end(Axis3D::X)), title_end(Axis3D::X), true, labels);
    place_titles(text, y_titles, at_bottom(title_end(Axis3D::Y)), title_end(Axis3D::Y), true, labels);
    place_titles(text, z_titles, {square.x1, square.y2}, HAlign::Left, false, labels);

    // The room shrinks by what the texts take at its sides.
    Rect room = square;
    if (slope_code(camera, space.box(), Axis3D::X) == 2 || slope_code(camera, space.box(), Axis3D::Y) == 2) {
        room.y1 += std::max(x_titles.height, y_titles.height);
        room.y2 -= z_titles.height;
    }
    const TextStyle value_style{.colour = graph.options.value_colour, .size = graph.options.value_size};
    text.set_style(value_style);
    int widest_z = 0;
    for (const ValueLabel& value : scale_values(graph, space, Axis3D::Z))
        widest_z = std::max(widest_z, text.width(value.text));
    room.x1 += widest_z;
    room.y1 += 2 * (text.height() + value_spacing);
    if (room.x2 <= room.x1 || room.y2 <= room.y1)
        room = square;

    const Viewport viewport = g3d_set_window(g3d_box_bounds(camera, space.box()), room);
    for (const ScaleLine& scale : scales) {
        const HAlign align = alignment_of(scale.axis);
        const VAlign rise = slope_code(camera, space.box(), scale.axis) == 0 ? VAlign::Half : VAlign::Top;
        const double depth = value_depth(graph.axes[scale.axis]);
        for (const ValueLabel& value : scale_values(graph, space, scale.axis)) {
            const Vec3 anchor = scale.at(space.place(scale.axis, value.value), depth);
            labels.push_back({.text = value.text,
                              .style = value_style,
                              .flat = FlatPlace{viewport.to_device(camera.project_plane(anchor)), align, rise}});
        }
    }
    return {.viewport = viewport, .labels = std::move(labels)};
}

Axis3D LabelSides::offset_axis(Axis3D axis) const {
    switch (axis) {
    case Axis3D::X: return Axis3D::Y;
    case Axis3D::Y: return Axis3D::X;
    case Axis3D::Z: break;
    }
    return octant.across;
}

LabelSides g3d_choose_view_octant(Vec3 eye, const Box& box) {
    const ViewOctant octant = g3d_view_octant(eye, box);
    const auto side = [&](const std::array<int, 8>& sides) {
        return sides.at(static_cast<std::size_t>(octant.number())) == 1;
    };
    return {.octant = octant, .at_maximum = {side(x_label_sides), side(y_label_sides), side(z_label_sides)}};
}

LabelBox g3d_label_box(TextLayer& text, const SharedRecord& record, const BoxSpace& space, Rect rect) {
    const double unit = units_across_view / std::max(std::min(width_of(rect), height_of(rect)), 1);
    PlaneLabeller labeller(text, record, space, unit);
    const LabelSides sides = g3d_choose_view_octant(space.eye(), space.box());
    const Box& axis_box = space.box();
    LabelBox laid_out{.box = axis_box, .labels = {}};
    std::array<AxisLabelRoom, 3> rooms;
    for (const Axis3D axis : all_axes_3d) {
        AxisLabelRoom& room = rooms.at(static_cast<std::size_t>(axis));
        room = labeller.room_of(axis);
        const Axis3D across = sides.offset_axis(axis);
        if (sides.at_maximum.at(static_cast<std::size_t>(axis)))
            laid_out.box.high[across] = std::max(laid_out.box.high[across], axis_box.high[across] + room.depth());
        else
            laid_out.box.low[across] = std::min(laid_out.box.low[across], axis_box.low[across] - room.depth());
    }
    for (const ScaleLine& scale : scale_lines_of(record.g3d, space))
        if (scale.labelled)
            std::ranges::move(labeller.labels_of(scale, rooms.at(static_cast<std::size_t>(scale.axis))),
                              std::back_inserter(laid_out.labels));
    return laid_out;
}

void draw_axis_labels(const ViewState& scene, std::span<const AxisLabel> labels) {
    TextLayer& text = scene.canvas.text;
    const WorldProjection project = [&](const WorldPoint& point) {
        return scene.viewport.to_real(scene.camera.project_plane({point[0], point[1], point[2]}));
    };
    for (const AxisLabel& label : labels) {
        text.set_style(label.style);
        text.set_alignment(label.flat ? label.flat->horizontal : HAlign::Centre,
                           label.flat ? label.flat->vertical : VAlign::Half);
        if (label.flat)
            text.draw(label.flat->anchor, label.text);
        else if (label.plane)
            gtext_draw_3d(text, *label.plane, label.text, project);
        scene.check_user_break();
    }
}

} // namespace nuv::grafwin
