/*
 * Fills a graph record with plain, known settings and measures what drawing it leaves on the
 * screen. Tests add data with add_plot or set_grid, which write into arena blocks that the record
 * points to, then call draw and look at the picture through pixels_in or ink_of. Both find a
 * colour by the pixel value that a fill with it gives, so two colours that the device shows alike
 * cannot be told apart.
 */
#pragma once

#include "grafwin/render/device/scoped.hpp"
#include "grafwin/render/draw_graph.hpp"
#include "grafwin/render/space/geometry/vector.hpp"
#include "records/images.hpp"
#include "tests/grafwin/test_graph.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace nuv::grafwin {

/// An empty 3D graph from 0 to 10 on all axes. Each thing that it can show has a colour of its own.
class SpaceGraph : public testing::Test, public test::TestCanvas {
protected:
    static constexpr Colour axis_colour = 1, marker_colour = 2, other_marker_colour = 3, contour_colour = 4;
    static constexpr Colour underside_colour = 5, low_colour = 6, high_colour = 7, value_colour = 8;
    static constexpr Colour first_wall_colour = 10; ///< The six faces follow one another.

    SpaceGraph() {
        record.graph_kind = GraphKind::Graph3D;
        graph = graph_3d_image();
        graph.second_surface = false;
        graph.plot_count = 0;
        graph.scales.items.fill({ScaleType::Linear, ScalingMode::ManualFromZero, 0, 10, 2});
        for (AxisStyle& axis : graph.axes) {
            axis.line.colour = axis_colour;
            axis.value_format = 0;
        }
        graph.grid_z_max = 10;
        graph.contour_step = 2;
        // The assignment empties the options and hands them on, so whatever set_options leaves out
        // has its default value.
        set_options(graph.options = {});
        // The records are allocated up front though plot_count is 0, so add_plot has only to take
        // the next one.
        for (FarPtr<Plot3DRecord>& plot : graph.plot_records)
            plot = session.arena().add_low(Plot3DRecord{.z_line = {LineType::Off, axis_colour, 0},
                                                        .marker = {MarkerType::FilledSquare, other_marker_colour, 4}});
        deref(graph.plot_records[0]).marker.colour = marker_colour;
        graph.grid_1 = session.arena().add_high(le::f32{0}, Graph3D::grid_capacity);
        graph.grid_2 = session.arena().add_high(le::f32{0}, Graph3D::grid_capacity);
    }

    // Takes the next record, so there must be one left in plot_records. The reference is to the
    // record itself, and a test may go on changing it before it draws.
    Plot3DRecord& add_plot(const std::vector<Vec3>& points) {
        Plot3DRecord& plot = deref(graph.plot_records[graph.plot_count]);
        graph.plot_count = static_cast<std::uint16_t>(graph.plot_count + 1);
        plot.value_count = static_cast<std::uint16_t>(points.size());
        for (const Axis3D axis : all_axes_3d) {
            // The values are stored by axis: the points {1, 2, 3} and {4, 5, 6} become {1, 4}, {2,
            // 5} and {3, 6}.
            plot.values[axis] = session.arena().add_high(le::f32{0}, points.size());
            std::ranges::transform(points, deref(plot.values[axis], std::ssize(points)).begin(),
                                   [&](Vec3 point) { return static_cast<float>(point[axis]); });
        }
        return plot;
    }

    // Fills grid_1 column by column: with 3 rows, node 5 is column 1, row 2. columns * rows must
    // stay within grid_capacity, the size allocated in the constructor. grid_2 is left alone.
    void set_grid(int columns, int rows, const std::function<double(int, int)>& value) {
        graph.grid_columns = static_cast<std::int16_t>(columns);
        graph.grid_rows = static_cast<std::int16_t>(rows);
        for (int node = 0; node < columns * rows; ++node)
            deref(graph.grid_1 + node) = static_cast<float>(value(node / rows, node % rows));
    }

    void draw() {
        canvas.device.clear_screen(0);
        draw_graph(context());
    }

    /// The number of pixels in a colour.
    long pixels_in(Colour colour) {
        // The picture has to be copied before the fill that finds the colour's pixel value wipes
        // it. It is back on the screen afterwards, so a test can count several colours after one
        // draw.
        const std::vector<std::uint8_t> pixels = test::screen_pixels();
        const SavedScreen saved(canvas.device, canvas.device.bounds());
        canvas.device.fill_rect_color(colour, canvas.device.bounds());
        return std::ranges::count(pixels, machine::graphics_pixels().front());
    }

    /// The bounds, in device units, of the pixels in a colour; all 0 when there are none.
    Rect ink_of(Colour colour) {
        constexpr double pixel = 32768.0 / machine::graphics_width;
        const std::vector<std::uint8_t> pixels = test::screen_pixels();
        std::uint8_t wanted = 0;
        {
            const SavedScreen saved(canvas.device, canvas.device.bounds());
            canvas.device.fill_rect_color(colour, canvas.device.bounds());
            wanted = machine::graphics_pixels().front();
        }
        std::optional<Rect> bounds;
        for (int at = 0; at < std::ssize(pixels); ++at) {
            if (pixels[at] != wanted)
                continue;
            const auto x = static_cast<int>((at % machine::graphics_width + 0.5) * pixel);
            // Device y runs upwards and the pixel rows downwards, hence the subtraction. The half
            // takes the centre of the pixel, so a lone pixel gives a rectangle without width or
            // height.
            const auto y = static_cast<int>((machine::graphics_height - at / machine::graphics_width - 0.5) * pixel);
            const Rect known = bounds.value_or(Rect{x, y, x, y});
            bounds = Rect{std::min(known.x1, x), std::min(known.y1, y), std::max(known.x2, x), std::max(known.y2, y)};
        }
        return bounds.value_or(Rect{});
    }

    Graph3D& graph = record.g3d;

private:
    static void set_options(Options3D& options) {
        options.gridline = {LineType::Dots, axis_colour, 0};
        options.value_size = 4;
        options.value_colour = value_colour;
        options.figures_style = options.legend_style = {.colour = 9, .size = 4};
        options.top_pattern = options.bottom_pattern = solid_pattern;
        options.bottom_colour = underside_colour;
        options.x_lines = options.y_lines = {.on = true, .pen = {.colour = axis_colour, .width = 0}};
        options.last_shading_level = 1;
        options.shading_colours = {low_colour, high_colour};
        options.trace.colour = options.border.colour = axis_colour;
        options.contour.colour = contour_colour;
        options.wall_patterns.items.fill(solid_pattern);
        std::iota(options.wall_colours.begin(), options.wall_colours.end(), first_wall_colour);
    }
};

} // namespace nuv::grafwin
