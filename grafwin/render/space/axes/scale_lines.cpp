#include "grafwin/render/space/axes/scale_lines.hpp"

#include <algorithm>

namespace nuv::grafwin {
namespace {

using enum Axis3D;

/// Of the four switches of an axis, the first is for the edge with the values and the second for the one opposite.
constexpr std::size_t scale_switch = 0;
constexpr std::size_t opposite_switch = 1;

/// For each switch, the corner at which its edge begins.
using EdgeStarts = std::array<int, 4>;

/// The edges that the switches stand for, as seen from one quadrant.
struct QuadrantEdges {
    Axis3D right_axis; ///< The level axis at the viewer's right, which obeys the X switches.
    Axis3D left_axis;  ///< The one at the left, which obeys the Y switches.
    EdgeStarts right, left, upright;
};

// clang-format off
constexpr std::array<QuadrantEdges, 4> quadrant_edges{{
    {X, Y, {0, 2, 6, 4}, {0, 1, 5, 4}, {2, 3, 1, 0}},
    {Y, X, {1, 0, 4, 5}, {0, 2, 6, 4}, {0, 2, 3, 1}},
    {X, Y, {2, 0, 4, 6}, {1, 0, 4, 5}, {1, 0, 2, 3}},
    {Y, X, {0, 1, 5, 4}, {2, 0, 4, 6}, {3, 1, 0, 2}},
}};
// clang-format on

Axis3D other_level_axis(Axis3D axis) {
    return axis == X ? Y : X;
}

/// The ticks of a floor edge lie in the floor, and those of a top edge stand upright.
ScaleLine g3d_edge_scale(const BoxSpace& space, Axis3D axis, int corner) {
    const Axis3D offset_axis = axis == Z               ? g3d_view_octant(space.eye(), space.box()).across
                               : at_maximum(corner, Z) ? Z
                                                       : other_level_axis(axis);
    return {.axis = axis,
            .through = space.box().corner(corner),
            .offset_axis = offset_axis,
            .outward = at_maximum(corner, offset_axis) ? 1 : -1,
            .front = space.box().shows_edge(corner, axis, space.eye())};
}

const QuadrantEdges& edges_for(const BoxSpace& space) {
    return quadrant_edges.at(static_cast<std::size_t>(g3d_view_octant(space.eye(), space.box()).quadrant));
}

ScaleLine main_z_scale(const BoxSpace& space) {
    return g3d_edge_scale(space, Z, edges_for(space).upright[scale_switch]);
}

std::vector<ScaleLine> box_edge_scales(const Graph3D& graph, const BoxSpace& space) {
    std::vector<ScaleLine> scales;
    const auto add = [&](Axis3D switches, Axis3D axis, const EdgeStarts& starts) {
        for (std::size_t position = 0; position < starts.size(); ++position)
            if (graph.edges[switches][position]) {
                scales.push_back(g3d_edge_scale(space, axis, starts[position]));
                scales.back().labelled = position == scale_switch;
            }
    };
    const QuadrantEdges& edges = edges_for(space);
    add(X, edges.right_axis, edges.right);
    add(Y, edges.left_axis, edges.left);
    add(Z, Z, edges.upright);
    return scales;
}

/// A level plane at the deviation level, and a Z scale through its middle. Each edge of the plane lies before the data
/// where the eye sees the wall behind it from outside, and then it has the values. The first switch of an axis is for
/// the edge at its low side when the eye sees that wall, else for the one opposite.
std::vector<ScaleLine> space_plot_scales(const Graph3D& graph, const BoxSpace& space) {
    const double level = base_level(graph, space);
    const Box& box = space.box();
    const Vec3 eye = space.eye();
    std::vector<ScaleLine> scales;
    for (const Axis3D axis : {X, Y}) {
        const Axis3D offset_axis = other_level_axis(axis);
        const bool low_wall_seen = eye[offset_axis] < box.low[offset_axis];
        for (const int outward : {-1, 1}) {
            const bool seen = outward < 0 ? low_wall_seen : eye[offset_axis] > box.high[offset_axis];
            const bool first = (outward < 0) == low_wall_seen;
            if (graph.edges[axis][first ? scale_switch : opposite_switch])
                scales.push_back({.axis = axis,
                                  .through = along(offset_axis, outward * box.high[offset_axis]).with(Z, level),
                                  .offset_axis = offset_axis,
                                  .outward = outward,
                                  .front = seen,
                                  .labelled = seen});
        }
    }
    if (graph.edges[Z][scale_switch]) {
        const ScaleLine edge = main_z_scale(space);
        scales.push_back(
            {.axis = Z, .through = {}, .offset_axis = edge.offset_axis, .outward = edge.outward, .labelled = true});
    }
    return scales;
}

/// The planes have scales of their own, and the box just lends the labels of its front edges.
std::vector<ScaleLine> spectral_plot_scales(const Graph3D& graph, const BoxSpace& space) {
    std::vector<ScaleLine> scales = box_edge_scales(graph, space);
    std::erase_if(scales, [](const ScaleLine& scale) { return !scale.labelled || !scale.front; });
    return scales;
}

double size_step(u8 size) {
    return std::min<int>(size, size_step_count - 1);
}

} // namespace

PlotType3D axis_box_type(const Graph3D& graph) {
    return graph.second_surface ? PlotType3D::Surface : graph.type;
}

std::vector<ScaleLine> scale_lines_of(const Graph3D& graph, const BoxSpace& space) {
    switch (axis_box_type(graph)) {
    case PlotType3D::Space: return space_plot_scales(graph, space);
    case PlotType3D::Spectral: return spectral_plot_scales(graph, space);
    default: return box_edge_scales(graph, space);
    }
}

std::vector<ScaleLine> spectral_plane_scales(const Graph3D& graph, const BoxSpace& space, double y) {
    const Vec3 half = space.box().high;
    const int main_side = main_z_scale(space).through.x < 0 ? -1 : 1;
    std::vector<ScaleLine> scales;
    const auto add = [&](Axis3D axis, std::size_t position, Axis3D offset_axis, int outward) {
        if (graph.edges[axis][position])
            scales.push_back({.axis = axis,
                              .through = along(offset_axis, outward * half[offset_axis]).with(Y, y),
                              .offset_axis = offset_axis,
                              .outward = outward});
    };
    add(X, scale_switch, Z, -1);
    add(X, opposite_switch, Z, 1);
    add(Z, scale_switch, X, main_side);
    add(Z, opposite_switch, X, -main_side);
    return scales;
}

double spectral_plane_place(const Graph3D& graph, const BoxSpace& space, int plane) {
    return std::lerp(space.box().low.y, space.box().high.y, (plane + 0.5) / std::max<int>(graph.spectral_planes, 1));
}

double base_level(const Graph3D& graph, const BoxSpace& space) {
    const bool deviates = graph.type == PlotType3D::Space || graph.type == PlotType3D::Deviation;
    if (!deviates || is_missing_value(graph.deviation_level))
        return space.floor();
    return space.level(space.z_transform().height_of(graph.deviation_level));
}

double major_tick_length(const AxisStyle& style) {
    return 0.04 + 0.01 * size_step(style.major_size);
}

double minor_tick_length(const AxisStyle& style) {
    return 0.02 + 0.005 * size_step(style.minor_size);
}

} // namespace nuv::grafwin
