/*
 * Builds the points legend of a trace graph with one plot and with two, draws it, and counts
 * pixels by colour: the marker's and the z line's must appear, the graph-wide trace colour must
 * not.
 */
#include "grafwin/render/space/texts/legend.hpp"
#include "tests/grafwin/render/space/space_graph.hpp"

namespace nuv::grafwin {
namespace {

TEST_F(SpaceGraph, ATraceLegendDrawsItsSymbolInTheMarkerColourEvenForOnePlot) {
    constexpr Colour z_line_colour = 11, trace_colour = 12;
    graph.type = PlotType3D::Trace;
    graph.options.trace.colour = trace_colour;
    for (const int plots : {1, 2}) {
        SCOPED_TRACE(plots);
        // add_plot appends at this count, so without the reset the second round would show three
        // plots instead of two.
        graph.plot_count = 0;
        for (int plot = 0; plot < plots; ++plot) {
            Plot3DRecord& record = add_plot({{5, 5, 5}});
            record.name = "OZONE";
            record.z_line = {LineType::Solid, z_line_colour, 0};
            // Without a marker, only the symbol's short line is in the marker colour.
            record.marker = {MarkerType::None, marker_colour, 4};
        }
        const Legend legend = points_legend(context());
        ASSERT_GT(legend.width, 0);
        canvas.device.clear_screen(0);
        legend.draw({1000, 1000, 1000 + legend.width, 20000});
        EXPECT_GT(pixels_in(marker_colour), 0);
        EXPECT_GT(pixels_in(z_line_colour), 0);
        EXPECT_EQ(pixels_in(trace_colour), 0);
    }
}

} // namespace
} // namespace nuv::grafwin
