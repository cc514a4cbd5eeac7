/*
 * Draws a 3D graph's first surface as a map seen from above, by lending its settings to the 2D
 * frame code. draw_contour_plot converts the record, lets the titles and the axis layout settle
 * the room between them, and then draws the frame with the contours inside it. Grid positions stay
 * fractions of the sides until at_fractions makes device points of them, while raw data go through
 * the frame's axis maps.
 */
#include "grafwin/render/space/plots/contour_plot.hpp"

#include "grafwin/render/frame/frame_state_2d.hpp"
#include "grafwin/render/space/geometry/contours.hpp"
#include "grafwin/render/space/geometry/view_point.hpp"
#include "grafwin/render/space/plots/data_points.hpp"
#include "grafwin/render/space/texts/legend.hpp"

namespace nuv::grafwin {
namespace {

/// What one side of the frame takes from the 3D graph. A map has no Z axis, whose style serves the top and the right.
struct FrameSide {
    AxisId side;
    // Supplies the side's range, its scale table and its pair of edges.
    Axis3D scale;
    // Supplies the axis style, apart from what frame_setup_from_3d sets afterwards.
    Axis3D style;
    // Which of that scale's edges decides whether the side's line is on.
    std::size_t edge;
};

// clang-format off
constexpr FrameSide frame_sides[] = {
    {AxisId::LowerX, Axis3D::X, Axis3D::X, 0},
    {AxisId::TopX,   Axis3D::X, Axis3D::Z, 1},
    {AxisId::LeftY,  Axis3D::Y, Axis3D::Y, 0},
    {AxisId::RightY, Axis3D::Y, Axis3D::Z, 1},
};
// clang-format on

GeneralRecord2D frame_setup_from_3d(const Graph3D& graph) {
    GeneralRecord2D general{};
    general.gridline = graph.options.gridline;
    // The map lies in the floor of the box, so the grid of that wall applies.
    general.grid_mode = graph.wall_grids[BoxFace::MinZ];
    for (const auto [side, scale, style, edge] : frame_sides) {
        general.scales[side] = graph.scales[scale];
        general.scale_tables[side] = graph.scale_tables[scale];
        AxisStyle& axis = general.axes[side];
        // The whole style is copied first, since the next two assignments replace parts of it.
        axis = graph.axes[style];
        axis.line_on = graph.edges[scale][edge];
        axis.value_style = {.colour = graph.options.value_colour, .size = graph.options.value_size};
    }
    return general;
}

Point at_fractions(Rect area, RealPoint fractions) {
    return {area.x1 + float_to_offset(fractions.x * width_of(area)),
            area.y1 + float_to_offset(fractions.y * height_of(area))};
}

void g3d_draw_contour_lines(Device& device, const Graph3D& graph, const HeightGrid& grid, Rect area) {
    device.set_line_style(solid_line(graph.options.contour));
    for (const auto [from, to] : contour_segments(grid, contour_levels_of(graph)))
        device.line(at_fractions(area, from), at_fractions(area, to));
}

void g3d_draw_contour_cells(Device& device, const Graph3D& graph, const HeightGrid& grid, Rect area) {
    const ShadingLevels shading = g3d_shading_setup(graph);
    // Neighbouring cells compute a shared node in the same way, so rounding cannot pull their
    // corners apart.
    const auto corner = [&](int column, int row) {
        return at_fractions(area, {column / (grid.columns - 1.0), row / (grid.rows - 1.0)});
    };
    for (int column = 0; column + 1 < grid.columns; ++column)
        for (int row = 0; row + 1 < grid.rows; ++row)
            if (grid.has_cell({column, row})) {
                // One colour fills the whole cell, chosen by the height at its middle. Cells with
                // a missing node stay unpainted.
                device.set_fill(solid_fill(shading.shade_colour(grid.middle({column, row}))));
                device.fill_rect(rect_between(corner(column, row), corner(column + 1, row + 1)));
            }
}

void mark_raw_data(Canvas& canvas, const Graph3D& graph, const FrameState2D& frame) {
    const AxisMap x = frame.map(AxisId::LowerX), y = frame.map(AxisId::LeftY);
    std::vector<Point> places;
    // The map uses only X and Y of the data; the view point is there because points_of takes a
    // space.
    for (const DataPoint& point : points_of(graph, 0, g3d_view_setup(graph, view_point_of(graph)), Detail::Full))
        places.push_back({x.to_device(point.data.x), y.to_device(point.data.y)});
    canvas.markers.draw(plot_at(graph, 0).marker, places);
}

void g3d_contour_frame_callback(Canvas& canvas, const Graph3D& graph, const FrameState2D& frame) {
    const auto draw = graph.contour_style == ContourStyle::Lines ? g3d_draw_contour_lines : g3d_draw_contour_cells;
    draw(canvas.device, graph, grid_of(graph, 0), frame.data_area());
    // Comes after the contours, so that the markers lie on top of them.
    if (graph.spikes)
        mark_raw_data(canvas, graph, frame);
}

} // namespace

void draw_contour_plot(const GraphContext& graph) {
    const GeneralRecord2D general = frame_setup_from_3d(graph.record.g3d);
    FrameLayout layout;
    const auto lay_axes_out = [&](Rect room) {
        // Keeps the layout of the last call, because the frame must be built from the same one
        // that build_text_items received its plot area from.
        layout = layout_plot_area(graph.canvas, general, room);
        return layout.plot;
    };
    const TitleLayout titles = build_text_items(
        graph, {.titles = TitleSet::WithoutRightAxis, .legend = contour_legend(graph), .plot_area = lay_axes_out});
    if (titles.has_plot_room()) {
        const FrameState2D frame(graph.canvas, general, layout);
        graph.drawn.scaling = frame.scaling();
        frame.draw_plot_frame([&] { g3d_contour_frame_callback(graph.canvas, graph.record.g3d, frame); });
    }
    // The titles are drawn even when no room for a plot is left.
    titles.draw_text_items();
}

} // namespace nuv::grafwin
