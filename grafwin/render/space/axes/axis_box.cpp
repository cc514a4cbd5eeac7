#include "grafwin/render/space/axes/axis_box.hpp"

#include "grafwin/render/space/axes/axis_ticks.hpp"

namespace nuv::grafwin {
namespace {

/// The gridlines at the major ticks of one axis, in the plane through a point. Each has a solid stroke at either end.
void draw_gridlines(const ViewState& scene, Vec3 through, Axis3D axis, Axis3D run) {
    Device& device = scene.canvas.device;
    const LineStyle style = scene.graph.options.gridline;
    const Vec3 stroke = along(run, major_tick_length(scene.graph.axes[axis]));
    for (const double value : g3d_axis_ticks_setup(scene.graph.scales[axis]).majors()) {
        const Vec3 from = through.with(axis, scene.space.place(axis, value)).with(run, scene.space.box().low[run]);
        const Vec3 to = from.with(run, scene.space.box().high[run]);
        device.set_line_style(style);
        scene.line(from, to);
        device.set_line_style(solid_line({.colour = style.colour, .width = style.width}));
        scene.line(from, from + stroke);
        scene.line(to, to - stroke);
    }
}

void g3d_face_gridlines(const ViewState& scene, const Face& face, Vec3 through) {
    const GridMode mode = scene.graph.wall_grids[face.id];
    const auto [first, second] = face.axes;
    if (mode == GridMode::X || mode == GridMode::Both)
        draw_gridlines(scene, through, first, second);
    if (mode == GridMode::LeftY || mode == GridMode::Both)
        draw_gridlines(scene, through, second, first);
}

void draw_ticks(const ViewState& scene, const ScaleLine& scale, std::span<const double> values, TickKind kind,
                double length) {
    if (kind == TickKind::Off)
        return;
    for (const double value : values) {
        const double place = scene.space.place(scale.axis, value);
        scene.line(scale.at(place, kind == TickKind::Inside ? 0 : length),
                   scale.at(place, kind == TickKind::Outside ? 0 : -length));
    }
}

/// The line of a scale, and its ticks.
void g3d_axis_ticks(const ViewState& scene, const ScaleLine& scale) {
    const AxisStyle& style = scene.graph.axes[scale.axis];
    // Those of a logarithmic Z scale divide its steps evenly too.
    const AxisTicks ticks = g3d_axis_ticks_setup(scene.graph.scales[scale.axis]);
    const Box& box = scene.space.box();
    scene.canvas.device.set_line_style(solid_line(style.line));
    scene.line(scale.at(box.low[scale.axis]), scale.at(box.high[scale.axis]));
    if (scene.detail == Detail::Full)
        draw_ticks(scene, scale, ticks.minors(), style.minor_kind, minor_tick_length(style));
    draw_ticks(scene, scale, ticks.majors(), style.major_kind, major_tick_length(style));
}

/// For each quadrant of the eye, the order in which the walls get their gridlines. The floor and the top come last.
// clang-format off
constexpr std::array<std::array<BoxFace, 6>, 4> face_orders{{
    {BoxFace::MinX, BoxFace::MaxX, BoxFace::MinY, BoxFace::MaxY, BoxFace::MinZ, BoxFace::MaxZ},
    {BoxFace::MinY, BoxFace::MaxY, BoxFace::MaxX, BoxFace::MinX, BoxFace::MinZ, BoxFace::MaxZ},
    {BoxFace::MaxX, BoxFace::MinX, BoxFace::MaxY, BoxFace::MinY, BoxFace::MinZ, BoxFace::MaxZ},
    {BoxFace::MaxY, BoxFace::MinY, BoxFace::MinX, BoxFace::MaxX, BoxFace::MinZ, BoxFace::MaxZ},
}};
// clang-format on

} // namespace

std::array<BoxFace, 6> gridline_face_order(Vec3 eye, const Box& box) {
    return face_orders.at(static_cast<std::size_t>(g3d_view_octant(eye, box).quadrant));
}

void g3d_draw_axis_box(const ViewState& scene, BoxPass pass) {
    const bool front = pass == BoxPass::Front;
    const PlotType3D type = axis_box_type(scene.graph);
    // The planes of a spectral plot bring their own scales, and the box only its labels.
    if (type == PlotType3D::Spectral)
        return;
    const Box& box = scene.space.box();
    if (type != PlotType3D::Space)
        for (const BoxFace id : gridline_face_order(scene.space.eye(), box))
            if (const Face& face = box_faces.at(static_cast<std::size_t>(id));
                box.shows(face, scene.space.eye()) == front)
                g3d_face_gridlines(scene, face, box.corner(face.corners.front()));

    for (const ScaleLine& scale : scale_lines_of(scene.graph, scene.space))
        if (scale.front == front)
            g3d_axis_ticks(scene, scale);
}

void draw_spectral_frame(const ViewState& scene, double y) {
    g3d_face_gridlines(scene, box_faces[static_cast<std::size_t>(BoxFace::MaxY)], along(Axis3D::Y, y));
    for (const ScaleLine& scale : spectral_plane_scales(scene.graph, scene.space, y))
        g3d_axis_ticks(scene, scale);
}

} // namespace nuv::grafwin
