#include "grafwin/render/space/axes/axis_labels.hpp"

#include "grafwin/render/frame/ticks.hpp"
#include "grafwin/render/space/axes/scale_lines.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::grafwin {
namespace {

/// Between a scale and its values, in the box's space.
constexpr double label_gap = 0.07;
/// A text in a plane is legible while perspective leaves it this share of its area.
constexpr double least_legible_area = 0.3;
/// Of a line's height, what its digits and capitals need to stay apart from those of the next.
constexpr double inked_height = 0.9;

RealPoint operator+(RealPoint a, RealPoint b) {
    return {a.x + b.x, a.y + b.y};
}
RealPoint operator-(RealPoint a, RealPoint b) {
    return {a.x - b.x, a.y - b.y};
}
RealPoint operator*(double factor, RealPoint a) {
    return {factor * a.x, factor * a.y};
}
double dot(RealPoint a, RealPoint b) {
    return a.x * b.x + a.y * b.y;
}
double cross(RealPoint a, RealPoint b) {
    return a.x * b.y - a.y * b.x;
}

/// The corners of a parallelogram, by its middle and half of each side.
template <class Place>
std::array<Place, 4> corners_round(Place middle, Place along, Place up) {
    return {middle - along - up, middle - along + up, middle + along + up, middle + along - up};
}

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
        for (const TitleItem* title : titles)
            add_title(*title);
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
        return unit_ / 2 * RealPoint(text_.width(text), text_.height());
    }

    /// The first number of a Z scale is left out where it would meet those on the floor.
    std::vector<ValueLabel> values() const {
        const AxisStyle& style = graph_.axes[scale_.axis];
        const ScaleRecord& scale = graph_.scales[scale_.axis];
        std::vector<ValueLabel> values = value_labels(style, scale, try_deref(graph_.scale_tables[scale_.axis]));
        if (scale_.axis == Axis3D::Z && style.values_mode == ValuesMode::Numeric && !values.empty() &&
            space_.place(Axis3D::Z, values.front().value - scale.step / 2) <= space_.floor())
            values.erase(values.begin());
        return values;
    }

    /// How far apart along the scale two values must stand.
    double least_distance(RealPoint half) const {
        const double height = 2 * half.y * inked_height;
        if (in_plane_)
            return height;
        return std::min((2 * half.x + half.y) / std::abs(run_.x), height / std::abs(run_.y));
    }

    void add_values() {
        const TextStyle style{.colour = graph_.options.value_colour, .size = graph_.options.value_size};
        text_.set_style(style);
        const std::vector<ValueLabel> all = values();
        RealPoint largest;
        for (const ValueLabel& value : all)
            largest = std::max(largest, half_size(value.text), [](RealPoint a, RealPoint b) { return a.x < b.x; });

        std::optional<double> last_place;
        for (const ValueLabel& value : all) {
            const double place = space_.place(scale_.axis, value.value);
            if (last_place && place - *last_place < least_distance(largest))
                continue;
            last_place = place;
            add_value({.text = value.text, .style = style}, place);
        }
        if (!all.empty())
            depth_ += label_gap + (in_plane_ ? 2 * largest.x : dot(value_shift(largest), normal_) + reach(largest));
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
        return {std::abs(normal_.x) > 0.2 ? std::copysign(half.x, normal_.x) : 0,
                std::abs(normal_.y) > 0.45 ? std::copysign(half.y, normal_.y) : 0};
    }

    /// How far a text that faces the viewer reaches across the scale from its middle.
    double reach(RealPoint half) const { return std::abs(normal_.x) * half.x + std::abs(normal_.y) * half.y; }

    void add_title(const TitleItem& title) {
        const bool upright = !in_plane_ && std::abs(run_.y) > 2 * std::abs(run_.x);
        AxisLabel label{
            .text = title.text.str(), .style = title.style, .heading = upright ? Heading::Up : Heading::Right};
        text_.set_style(label.style, label.heading);
        RealPoint half = half_size(label.text);
        if (upright)
            std::swap(half.x, half.y);

        const double half_depth = in_plane_ ? half.y : reach(half);
        if (in_plane_)
            lay_in_plane(label, scale_.at(0, depth_ + half_depth), scale_.axis, half);
        else
            face_viewer(label, camera_.project(scale_.at(0)) + (depth_ + half_depth) * normal_, half);
        depth_ += 2 * half_depth;
        labels_.push_back(std::move(label));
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
        std::ranges::transform(corners_round(middle, along(run_axis, half.x), along(up_axis, half.y)),
                               label.corners.begin(), [&](Vec3 corner) { return camera_.project(corner); });
    }

    static void face_viewer(AxisLabel& label, RealPoint middle, RealPoint half) {
        label.corners = corners_round(middle, {half.x, 0}, {0, half.y});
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
    for (const ScaleLine& scale : scale_lines_of(record.g3d, space))
        if (scale.labelled)
            std::ranges::move(
                ScaleLabeller(text, record.g3d, space, scale, unit).lay_out(titles_of(record, scale.axis)),
                std::back_inserter(labels));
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
            text.draw(scene.viewport.to_device(0.5 * (label.corners[0] + label.corners[2])), label.text);
    }
}

} // namespace nuv::grafwin
