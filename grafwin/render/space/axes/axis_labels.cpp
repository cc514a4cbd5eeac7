#include "grafwin/render/space/axes/axis_labels.hpp"

#include "grafwin/render/space/axes/axis_ticks.hpp"
#include "grafwin/render/space/axes/scale_lines.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::grafwin {
namespace {

/// In the box's space: between a scale and its values, and between those and the titles.
constexpr double label_gap = 0.1;
constexpr double title_gap = 0.07;
/// A text in a plane is legible while perspective leaves it this share of its area.
constexpr double least_legible_area = 0.4;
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

/// Lays the labels of one scale out, from the scale outwards.
class ScaleLabeller {
public:
    ScaleLabeller(TextLayer& text, const Graph3D& graph, const BoxSpace& space, const ScaleLine& scale, double unit)
        : text_(text), graph_(graph), space_(space), camera_(space.eye()), scale_(scale), unit_(unit),
          run_(on_view_plane(along(scale.axis, 1))), out_(on_view_plane(along(scale.offset_axis, scale.outward))),
          normal_(outward_normal()), in_plane_(!text.is_fixed() && std::abs(cross(run_, out_)) >= least_legible_area) {}

    std::vector<AxisLabel> lay_out(std::span<const TitleItem* const> titles) {
        depth_ = value_depth(graph_.axes[scale_.axis]);
        add_values();
        if (scale_.among_data || !in_plane_)
            add_facing_titles(titles);
        else
            for (const TitleItem* title : titles)
                add_title_in_plane(*title);
        return labels_;
    }

private:
    /// How a direction appears at the middle of the scale.
    RealPoint on_view_plane(Vec3 direction) const {
        constexpr double probe = 0.01;
        const Vec3 middle = scale_.at(0);
        return 1 / probe * (camera_.project(middle + probe * direction) - camera_.project(middle));
    }

    /// The direction across the scale on the view plane that leads away from the box.
    RealPoint outward_normal() const {
        const double size = std::hypot(run_.x, run_.y);
        const RealPoint normal = size > 0 ? RealPoint{run_.y / size, -run_.x / size} : RealPoint{-1, 0};
        const RealPoint away = camera_.project(scale_.at(0, label_gap));
        return dot(normal, away) < 0 ? -1 * normal : normal;
    }

    /// Half the length and half the height of a text.
    RealPoint half_size(std::string_view text) const {
        return {unit_ * text_.width(text) / 2, unit_ * text_.height() / 2};
    }

    void add_values() {
        const TextStyle style{.colour = graph_.options.value_colour, .size = graph_.options.value_size};
        text_.set_style(style);
        const std::vector<ValueLabel> all = scale_values(graph_, space_, scale_.axis);
        RealPoint largest;
        for (const ValueLabel& value : all)
            largest = std::max(largest, half_size(value.text), [](RealPoint a, RealPoint b) { return a.x < b.x; });

        for (const ValueLabel& value : all)
            add_value({.text = value.text, .style = style}, space_.place(scale_.axis, value.value));
        if (!all.empty())
            depth_ += title_gap + (in_plane_ ? 2 * largest.x : dot(value_shift(largest), normal_) + reach(largest));
    }

    void add_value(AxisLabel label, double place) {
        const RealPoint half = half_size(label.text);
        if (in_plane_)
            lay_in_plane(label, scale_.at(place, depth_ + half.x), scale_.offset_axis, half);
        else
            face_viewer(label, camera_.project(scale_.at(place)) + depth_ * normal_ + value_shift(half), half);
        labels_.push_back(std::move(label));
    }

    /// From a value's anchor to its middle: it stands beside a steep scale, under a flat one, and else between.
    RealPoint value_shift(RealPoint half) const {
        constexpr double steep_from = 0.2, flat_from = 0.45;
        return {std::abs(normal_.x) > steep_from ? std::copysign(half.x + half.y / 2, normal_.x) : 0,
                std::abs(normal_.y) > flat_from ? std::copysign(half.y, normal_.y) : 0};
    }

    /// How far a text that faces the viewer reaches across the scale from its middle.
    double reach(RealPoint half) const { return std::abs(normal_.x) * half.x + std::abs(normal_.y) * half.y; }

    void add_title_in_plane(const TitleItem& title) {
        AxisLabel label{.text = title.text.str(), .style = title.style};
        text_.set_style(label.style);
        const RealPoint half = half_size(label.text);
        lay_in_plane(label, scale_.at(0, depth_ + half.y), scale_.axis, half);
        depth_ += 2 * half.y + title_gap / 2;
        labels_.push_back(std::move(label));
    }

    /// The titles make one block of lines, which reads upwards beside a steep scale.
    void add_facing_titles(std::span<const TitleItem* const> titles) {
        const bool upright = !scale_.among_data && std::abs(run_.y) > 2 * std::abs(run_.x);
        const Heading heading = upright ? Heading::Up : Heading::Right;
        const auto turned = [&](RealPoint size) { return upright ? RealPoint{size.y, size.x} : size; };
        const auto half_of = [&](const TitleItem* title) {
            text_.set_style(title->style, heading);
            return half_size(title->text.view());
        };
        RealPoint block;
        for (const TitleItem* title : titles)
            block = {std::max(block.x, half_of(title).x), block.y + half_of(title).y};

        const RealPoint down = upright ? RealPoint{1, 0} : RealPoint{0, -1};
        RealPoint top = middle_of_titles(turned(block)) - block.y * down;
        for (const TitleItem* title : titles) {
            const RealPoint half = half_of(title);
            labels_.push_back({.text = title->text.str(), .style = title->style, .heading = heading});
            face_viewer(labels_.back(), top + half.y * down, turned(half));
            top = top + 2 * half.y * down;
        }
    }

    RealPoint middle_of_titles(RealPoint half) const {
        if (scale_.among_data)
            return camera_.project(scale_.at(space_.box().high[scale_.axis])) + RealPoint{0, title_gap + half.y};
        return camera_.project(scale_.at(0)) + (depth_ + reach(half)) * normal_;
    }

    /// The letters stand so that the text reads from left to right, or upwards along Z.
    void lay_in_plane(AxisLabel& label, Vec3 middle, Axis3D run_axis, RealPoint half) const {
        const Axis3D up_axis = run_axis == scale_.axis ? scale_.offset_axis : scale_.axis;
        const RealPoint run = on_view_plane(along(run_axis, 1));
        const RealPoint reading = run_axis == Axis3D::Z || run.x >= 0 ? run : -1 * run;
        label.plane = {.base = {middle.x, middle.y, middle.z},
                       .along_axis = static_cast<int>(run_axis),
                       .up_axis = static_cast<int>(up_axis),
                       .up_sign = cross(reading, on_view_plane(along(up_axis, 1))) > 0 ? 1 : -1,
                       .scale = {unit_, unit_, unit_}};
        for (const double end : {-half.x, half.x})
            for (const double side : {-half.y, half.y})
                label.bounds.include(camera_.project(middle + along(run_axis, end) + along(up_axis, side)));
    }

    static void face_viewer(AxisLabel& label, RealPoint middle, RealPoint half) {
        label.bounds = {middle - half, middle + half};
    }

    TextLayer& text_;
    const Graph3D& graph_;
    const BoxSpace& space_;
    Camera camera_;
    ScaleLine scale_;
    double unit_;
    RealPoint run_, out_, normal_; ///< On the view plane: along the scale, along its ticks, and square to it.
    bool in_plane_;
    double depth_ = 0; ///< How far from the scale the next label begins.
    std::vector<AxisLabel> labels_;
};

/// The sides of the box that the values of X and of Y stand at, by the eye's octant.
constexpr std::array<int, 8> x_label_sides{0, 0, 1, 1, 0, 0, 1, 1};
constexpr std::array<int, 8> y_label_sides{0, 1, 1, 0, 0, 1, 1, 0};

/// Where round the box the eye stands: 0 to 3 counter-clockwise from where X and Y are lowest, 4 to 7 the same but
/// more nearly head on to a side.
int view_octant_number(Vec3 eye, const Box& box) {
    constexpr double slope = 0.4;
    const Vec3 lo = box.low, hi = box.high;
    if (eye.x < 0 && eye.y <= 0)
        return eye.y - hi.y < -slope * (lo.x - eye.x) ? 4 : 0;
    if (eye.x >= 0 && eye.y < 0)
        return eye.x - lo.x <= slope * (lo.y - eye.y) ? 1 : 5;
    if (eye.x > 0 && eye.y >= 0)
        return -slope * (eye.x - hi.x) <= lo.y - eye.y ? 2 : 6;
    if (eye.x <= 0 && eye.y > 0)
        return hi.x - eye.x <= slope * (eye.y - hi.y) ? 3 : 7;
    return 0;
}

/// The values of X and Y stand to one side of their anchors, away from the box, and those of Z beside their scale.
HAlign value_alignment(const BoxSpace& space, const Camera& camera, const ScaleLine& scale) {
    const Vec3 eye = space.eye();
    const int octant = view_octant_number(eye, space.box());
    const auto away = [](int side, double eye_place) { return (side == 1) != (eye_place >= 0); };
    switch (scale.axis) {
    case Axis3D::X: return away(x_label_sides[octant], eye.x) ? HAlign::Right : HAlign::Left;
    case Axis3D::Y: return away(y_label_sides[octant], eye.y) ? HAlign::Left : HAlign::Right;
    case Axis3D::Z: break;
    }
    const bool to_left = camera.project(scale.at(0, 1)).x < camera.project(scale.at(0)).x;
    return to_left ? HAlign::Right : HAlign::Left;
}

/// How steeply the box's edge along an axis runs on the view plane: 0 steep, 1 sloping, 2 flat.
int slope_code(const Camera& camera, const Box& box, Axis3D axis) {
    const RealPoint from = camera.project(box.corner(0));
    const RealPoint to = camera.project(box.corner(1 << static_cast<int>(axis)));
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

ViewBounds box_window(const Camera& camera, const Box& box) {
    ViewBounds window;
    for (int corner = 0; corner < Box::corner_count; ++corner)
        window.include(camera.project(box.corner(corner)));
    return window;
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

    std::vector<AxisLabel> labels;
    const auto at_bottom = [&](HAlign align) {
        return Point{align == HAlign::Right ? square.x2 : square.x1, square.y1};
    };
    place_titles(text, x_titles, at_bottom(alignment_of(Axis3D::X)), alignment_of(Axis3D::X), true, labels);
    place_titles(text, y_titles, at_bottom(alignment_of(Axis3D::Y)), alignment_of(Axis3D::Y), true, labels);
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

    const Viewport viewport(box_window(camera, space.box()), room);
    for (const ScaleLine& scale : scales) {
        const HAlign align = alignment_of(scale.axis);
        const VAlign rise = slope_code(camera, space.box(), scale.axis) == 0 ? VAlign::Half : VAlign::Top;
        const double depth = value_depth(graph.axes[scale.axis]);
        for (const ValueLabel& value : scale_values(graph, space, scale.axis)) {
            const Vec3 anchor = scale.at(space.place(scale.axis, value.value), depth);
            labels.push_back({.text = value.text,
                              .style = value_style,
                              .flat = FlatPlace{viewport.to_device(camera.project(anchor)), align, rise}});
        }
    }
    return {.viewport = viewport, .labels = std::move(labels)};
}

std::vector<AxisLabel> lay_axis_labels_out(TextLayer& text, const SharedRecord& record, const BoxSpace& space,
                                           double unit) {
    std::vector<AxisLabel> labels;
    for (const ScaleLine& scale : scale_lines_of(record.g3d, space)) {
        if (!scale.labelled)
            continue;
        const std::vector<AxisLabel> own =
            ScaleLabeller(text, record.g3d, space, scale, unit).lay_out(titles_of(record, scale.axis));
        labels.insert(labels.end(), own.begin(), own.end());
    }
    return labels;
}

void draw_axis_labels(const Scene& scene, std::span<const AxisLabel> labels) {
    TextLayer& text = scene.canvas.text;
    const WorldProjection project = [&](const WorldPoint& point) {
        return scene.viewport.to_real(scene.camera.project({point[0], point[1], point[2]}));
    };
    for (const AxisLabel& label : labels) {
        text.set_style(label.style, label.heading);
        text.set_alignment(label.flat ? label.flat->horizontal : HAlign::Centre,
                           label.flat ? label.flat->vertical : VAlign::Half);
        if (label.flat)
            text.draw(label.flat->anchor, label.text);
        else if (label.plane)
            gtext_draw_3d(text, *label.plane, label.text, project);
        else
            text.draw(scene.viewport.to_device(0.5 * (label.bounds.low + label.bounds.high)), label.text);
        scene.check_user_break();
    }
}

} // namespace nuv::grafwin
