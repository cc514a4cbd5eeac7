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

/// The titles of an axis that are not empty, the inner one first.
std::vector<const TitleItem*> titles_of(const SharedRecord& record, Axis3D axis) {
    const int first = title::x_axis + 2 * static_cast<int>(axis);
    std::vector<const TitleItem*> titles;
    for (const int place : {first, first + 1})
        if (const TitleItem* item = try_deref(record.title_items.at(place)); item && !item->text.empty())
            titles.push_back(item);
    return titles;
}

/// Lays the labels of one scale out, from the scale outwards.
class ScaleLabeller {
public:
    ScaleLabeller(TextLayer& text, const Graph3D& graph, const BoxSpace& space, const ScaleLine& scale, double unit)
        : text_(text), graph_(graph), space_(space), camera_(space.eye()), scale_(scale), unit_(unit),
          run_(on_view_plane(along(scale.axis, 1))), out_(on_view_plane(along(scale.offset_axis, scale.outward))),
          normal_(outward_normal()), in_plane_(!text.is_fixed() && std::abs(cross(run_, out_)) >= least_legible_area) {}

    std::vector<AxisLabel> lay_out(std::span<const TitleItem* const> titles) {
        const AxisStyle& style = graph_.axes[scale_.axis];
        const bool ticks_outside = style.major_kind == TickKind::Outside || style.major_kind == TickKind::Crossed;
        depth_ = (ticks_outside ? major_tick_length(style) : 0) + label_gap;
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

    /// The first number of a Z scale is left out where it would meet those on the floor.
    std::vector<ValueLabel> values() const {
        const AxisStyle& style = graph_.axes[scale_.axis];
        const ScaleRecord& scale = graph_.scales[scale_.axis];
        std::vector<ValueLabel> values = g3d_value_labels(style, scale, try_deref(graph_.scale_tables[scale_.axis]));
        if (scale_.axis == Axis3D::Z && style.values_mode == ValuesMode::Numeric && !values.empty() &&
            values.front().value - space_.floor_height() < scale.step / 2)
            values.erase(values.begin());
        return values;
    }

    void add_values() {
        const TextStyle style{.colour = graph_.options.value_colour, .size = graph_.options.value_size};
        text_.set_style(style);
        const std::vector<ValueLabel> all = values();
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

} // namespace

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
    text.set_alignment(HAlign::Centre, VAlign::Half);
    for (const AxisLabel& label : labels) {
        text.set_style(label.style, label.heading);
        if (label.plane)
            gtext_draw_3d(text, *label.plane, label.text, project);
        else
            text.draw(scene.viewport.to_device(0.5 * (label.bounds.low + label.bounds.high)), label.text);
        scene.check_user_break();
    }
}

} // namespace nuv::grafwin
