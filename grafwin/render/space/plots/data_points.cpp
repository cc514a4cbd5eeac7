/*
 * Turns the raw values of a plot into placed points and draws them. points_of drops the values
 * that the box rejects, thins them for a preview and places the rest; callers pass that list to
 * g3d_draw_points. For each point this runs the caller's line function, then draws the marker and
 * the label, so the order of the list is the order of drawing. z_lines builds one such line
 * function.
 */
#include "grafwin/render/space/plots/data_points.hpp"

#include "common/graph/cases.hpp"
#include "grafwin/render/text/number_text.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::grafwin {
namespace {

// The division rounds up, so a preview never exceeds a hundred points: 250 values give (250 + 99)
// / 100 = 3, and indices 0, 3, ... 249 make 84 points. The maximum keeps the step at 1 for an
// empty plot.
int g3d_point_step(Detail detail, int count) {
    constexpr int preview_points = 100;
    return detail == Detail::Preview ? std::max((count + preview_points - 1) / preview_points, 1) : 1;
}

/// The marker of each point: that of a plot, except where a lone plot has a point bit set. Then the points whose bits
/// are clear get the marker of plot 1.
struct MarkerSwitch {
    const Graph3D& graph;
    CaseBitSet marked;
    int marker_slot;

    const MarkerStyle& marker_of(int point) const {
        const bool own = !marked.bits || case_marked(marked, point);
        return plot_at(graph, own ? marker_slot : 1).marker;
    }
};

MarkerSwitch g3d_marker_switch_setup(const Graph3D& graph, int marker_slot) {
    // With several plots the bit set stays empty, so marker_of gives each point the marker of
    // marker_slot.
    return {.graph = graph,
            .marked = graph.plots().size() == 1 ? marked_points_of(graph) : CaseBitSet{},
            .marker_slot = marker_slot};
}

/// The first label of a plot's points. The second view's follow those of the first.
int g3d_label_source(const Graph3D& graph, int slot) {
    // With 50 values in plot 0, point 3 of slot 1 takes label 53; slot 0 starts at 0.
    return graph.second_surface ? slot * plot_at(graph, 0).value_count : 0;
}

std::string g3d_point_label(const Graph3D& graph, int slot, const DataPoint& point) {
    const auto [x, y, z] = point.data;
    switch (graph.figures) {
    case FiguresMode3D::OnlyX: return format_number(x);
    case FiguresMode3D::OnlyY: return format_number(y);
    case FiguresMode3D::OnlyZ: return format_number(z);
    case FiguresMode3D::XY: return format_point({x, y});
    case FiguresMode3D::XZ: return format_point({x, z});
    case FiguresMode3D::YZ: return format_point({y, z});
    case FiguresMode3D::XYZ: return format_point({x, y, z});
    case FiguresMode3D::Labels: return case_label_text(graph, g3d_label_source(graph, slot) + point.index);
    default: return {};
    }
}

/// A label stands centred above its point.
void label_point(const ViewState& scene, const DataPoint& point, int slot) {
    TextLayer& text = scene.canvas.text;
    text.set_style(scene.graph.options.figures_style);
    text.set_alignment(HAlign::Centre, VAlign::Bottom);
    // The gap is added after projection, so it is a distance on the device and does not change
    // with the depth of the point.
    text.draw(scene.project_device(point.place) + Point{0, scene.canvas.lengths().gap_m6},
              g3d_point_label(scene.graph, slot, point));
}

} // namespace

const Plot3DRecord& plot_at(const Graph3D& graph, int slot) {
    return deref(graph.plot_records.at(static_cast<std::size_t>(slot)));
}

std::vector<DataPoint> points_of(const Graph3D& graph, int slot, const BoxSpace& space, Detail detail) {
    // Some callers pass the number of a view as the slot. Where no plot stands behind it, the list
    // is empty and plot_at is not reached.
    if (slot >= std::ssize(graph.plots()))
        return {};
    const Plot3DRecord& plot = plot_at(graph, slot);
    const int count = plot.value_count;
    const std::span<const le::f32> x = deref(plot.values[Axis3D::X], count);
    const std::span<const le::f32> y = deref(plot.values[Axis3D::Y], count);
    const std::span<const le::f32> z = deref(plot.values[Axis3D::Z], count);

    const int step = g3d_point_step(detail, count);
    std::vector<DataPoint> points;
    // The gap test allows for thinning: with step 3 and point 3 outside, point 6 finds 0 as the
    // last one kept, not 3, and follows a gap. The first point kept counts as following one too.
    for (int index = 0; index < count; index += step)
        if (const Vec3 data{x[index], y[index], z[index]}; space.point_in_box(data))
            points.push_back({.index = index,
                              .data = data,
                              .place = space.place(data),
                              .follows_gap = points.empty() || points.back().index != index - step});
    return points;
}

bool g3d_draw_points(const ViewState& scene, std::span<const DataPoint> points, PointMarking marking,
                     const PointLines& lines) {
    const Graph3D& graph = scene.graph;
    const MarkerSwitch markers = g3d_marker_switch_setup(graph, marking.marker_slot);
    const bool labelled = scene.detail == Detail::Full && graph.figures != FiguresMode3D::None;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Lines go first, so that the marker covers their end. They get the position in the list,
        // while markers and labels go by the point's index in its plot.
        if (lines)
            lines(i);
        scene.canvas.markers.draw(markers.marker_of(points[i].index), scene.project_device(points[i].place));
        if (labelled)
            label_point(scene, points[i], marking.slot);
        if (!scene.drop_keys())
            return false;
    }
    return true;
}

// The function keeps a reference to the scene and a view of the points, so both must outlive it.
// The style is set again for each point, because a marker and perhaps a label are drawn in
// between.
PointLines z_lines(const ViewState& scene, std::span<const DataPoint> points, double level, LineStyle style) {
    return [&scene, points, level, style](std::size_t i) {
        scene.canvas.device.set_line_style(style);
        scene.move_to_3d(points[i].place.with(Axis3D::Z, level));
        scene.line_to_3d(points[i].place);
    };
}

} // namespace nuv::grafwin
