#include "grafwin/render/space/plots/plots.hpp"

namespace nuv::grafwin {
namespace {

/// The eight corners of a bar, numbered like those of a `Box`. Its top may slope along X.
using Cuboid = std::array<Vec3, Box::corner_count>;

FillStyle wall_fill(const Graph3D& graph, BoxFace face) {
    return {.pattern = graph.options.wall_patterns[face], .colour = graph.options.wall_colours[face]};
}

/// The heights of a piece at its lower and its upper end along X.
struct Top {
    double begin, end;
};

/// The piece that stands on one of the floor's equal cells, within the graph's margins.
Cuboid piece_on(const ViewState& scene, GridIndex cell, GridIndex cells, Top top) {
    const auto share = [](int per_cent) { return std::clamp(per_cent / 100.0, 0.0, 0.5); };
    const RealPoint margin{share(scene.graph.x_margin), share(scene.graph.y_margin)};
    const auto place = [&](double x, double y) {
        return scene.at_fractions({(cell.column + x) / cells.column, (cell.row + y) / cells.row}, scene.space.floor());
    };
    const Box base{place(margin.x, margin.y), place(1 - margin.x, 1 - margin.y)};

    Cuboid corners = base.corners();
    for (int number = 0; number < Box::corner_count; ++number)
        if (at_maximum(number, Axis3D::Z))
            corners[number].z = scene.space.level(at_maximum(number, Axis3D::X) ? top.end : top.begin);
    return corners;
}

std::array<Vec3, 4> face_of(const Cuboid& cuboid, const Face& face) {
    const auto [a, b, c, d] = face.corners;
    return {cuboid[a], cuboid[b], cuboid[c], cuboid[d]};
}

/// Whether the eye sees the corners run counter-clockwise. The diagonals tell also when one side has no length.
bool faces_eye(const ViewState& scene, const std::array<Vec3, 4>& corners) {
    const auto [a, b, c, d] = corners;
    return dot(scene.space.eye() - a, cross(c - a, d - b)) > 0;
}

void g3d_draw_cuboid(const ViewState& scene, const Cuboid& cuboid) {
    for (const Face& face : box_faces)
        if (const auto corners = face_of(cuboid, face); faces_eye(scene, corners))
            scene.facet(corners, wall_fill(scene.graph, face.id), scene.graph.options.border);
}

/// A quadrilateral that has two sides, filled as the one that the eye sees: the upper one where the corners run
/// counter-clockwise.
void g3d_draw_facet(const ViewState& scene, const std::array<Vec3, 4>& corners, FillStyle upper, FillStyle lower,
                    Pen border) {
    scene.facet(corners, faces_eye(scene, corners) ? upper : lower, border);
}

/// The top alone, which looks like a bar's bottom from below.
void draw_ribbon(const ViewState& scene, const Cuboid& cuboid) {
    g3d_draw_facet(scene, face_of(cuboid, box_faces[static_cast<std::size_t>(BoxFace::MaxZ)]),
                   wall_fill(scene.graph, BoxFace::MaxZ), wall_fill(scene.graph, BoxFace::MinZ),
                   scene.graph.options.border);
}

/// Has a piece drawn between each two neighbours along X.
void draw_intervals(const ViewState& scene, const HeightGrid& grid, Strata& strata,
                    void (*draw)(const ViewState&, const Cuboid&)) {
    const GridIndex cells{grid.columns - 1, grid.rows};
    strata.draw(scene, cells, [&](GridIndex cell) {
        if (const GridIndex next{cell.column + 1, cell.row}; grid.has(cell) && grid.has(next))
            draw(scene, piece_on(scene, cell, cells, {grid.at(cell), grid.at(next)}));
    });
}

} // namespace

void g3d_draw_ribbons(const ViewState& scene, const HeightGrid& grid, Strata& strata) {
    draw_intervals(scene, grid, strata, draw_ribbon);
}

void g3d_draw_block_plot(const ViewState& scene, const HeightGrid& grid, Strata& strata) {
    draw_intervals(scene, grid, strata, g3d_draw_cuboid);
}

void g3d_draw_box_plot(const ViewState& scene, const HeightGrid& grid, Strata& strata) {
    const GridIndex cells{grid.columns, grid.rows};
    strata.draw(scene, cells, [&](GridIndex cell) {
        if (grid.has(cell))
            g3d_draw_cuboid(scene, piece_on(scene, cell, cells, {grid.at(cell), grid.at(cell)}));
    });
}

} // namespace nuv::grafwin
