/*
 * Draws the small samples that stand for a plot in a legend or within a line of text. The callers
 * pass a quadrilateral, not an upright rectangle, and the parts of a symbol are placed by
 * fractions of its sides, so symbols can lean with slanted text. Small predicates on the plot's
 * type and settings decide which of fill, line and marker appear. For symbols within text, a
 * validity check comes first, since the plot number is then used as an index.
 */
#include "grafwin/render/text/legend_symbols.hpp"

#include "grafwin/render/device/scoped.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::grafwin {
namespace {

/// A point of a box, by fractions of its width and height.
Point point_in(const Quad& box, double along, double up) {
    // Corner 0 is the origin, corner 1 ends the height and corner 3 ends the width. With corners
    // 0, 1 and 3 at (0,0), (20,100) and (300,0), the fractions 0.5 and 0.5 give (160,50).
    const Point width = box[3] - box[0], height = box[1] - box[0];
    return box[0] +
           Point{float_to_offset(width.x * along + height.x * up), float_to_offset(width.y * along + height.y * up)};
}

void draw_mid_line(Device& device, const Quad& box, LineStyle style) {
    const ScopedLineStyle line(device, style);
    device.line(point_in(box, 0, 0.5), point_in(box, 1, 0.5));
}

void draw_range_sign(Device& device, const Quad& box, LineStyle style) {
    const ScopedLineStyle line(device, style);
    // Two short caps at the bottom and top, joined by the stem drawn after the loop.
    for (const double edge : {0, 1})
        device.line(point_in(box, 0.33, edge), point_in(box, 0.66, edge));
    device.line(point_in(box, 0.5, 0), point_in(box, 0.5, 1));
}

void fill_box(Device& device, const Quad& box, FillStyle style) {
    const ScopedFill fill(device, style);
    device.fill_quad(box);
}

bool is_curve(PlotType2D type) {
    return type == PlotType2D::Line || type == PlotType2D::Step;
}

bool has_boxes(const PlotRecord2D& plot) {
    // Ranges and bars in the Line style have no area to fill, so they are shown by strokes
    // instead.
    return (is_range_type(plot.type) || is_bar_type(plot.type)) && plot.bar_style != BarStyle::Line;
}

// The first matching rule wins, so the order matters: a bar plot with boxes, a fit and a
// connecting line shows the fit line.
std::optional<LineStyle> mid_line_of(const PlotRecord2D& plot) {
    const bool fitted = plot.fit.type != FitType::Off;
    if (is_curve(plot.type) || (is_bar_type(plot.type) && !has_boxes(plot)))
        return plot.line;
    // A fitted range plot with boxes uses the plot's own line, not the line of the fit, and so
    // must be caught before the next rule.
    if (is_range_type(plot.type) && has_boxes(plot) && fitted)
        return plot.line;
    if (fitted && (is_bar_type(plot.type) || plot.type == PlotType2D::Scatter || plot.type == PlotType2D::None))
        return plot.fit.line;
    if (is_bar_type(plot.type) && plot.connecting_line_on)
        return plot.connecting_line;
    return std::nullopt;
}

bool shows_marker(const PlotRecord2D& plot) {
    // These types show their marker even when markers_on is off.
    if (plot.type == PlotType2D::Scatter || plot.type == PlotType2D::Voronoi)
        return true;
    return plot.markers_on && !is_range_type(plot.type) && plot.type != PlotType2D::BarDev;
}

bool has_symbol(const Graph2D& graph, int plot) {
    if (plot >= std::ssize(graph.plots()))
        return false;
    const PlotRecord2D& record = deref(graph.plot_records[plot]);
    // Depends on the order of the enumerators: each type up to BarDev has a symbol. A plot of type
    // None has one only with a custom fit.
    return record.type <= PlotType2D::BarDev || (record.type == PlotType2D::None && record.fit.type == FitType::Custom);
}

bool has_symbol(const Graph3D& graph, int plot) {
    if (graph.type == PlotType3D::Contour) {
        // A contour plot drawn in lines has one symbol, number 0. A shaded one has a symbol for
        // each level up to the last in use, so here the number means a level and not a plot.
        if (graph.contour_style == ContourStyle::Lines)
            return plot == 0;
        return plot < std::ssize(graph.options.shading_colours) && plot <= graph.options.last_shading_level;
    }
    // points_legend applies the same limit, but also lets graphs with spikes through.
    const PlotType3D last_with_points = graph.second_surface ? PlotType3D::Scatter : PlotType3D::Trace;
    return plot < std::ssize(graph.plots()) && graph.type <= last_with_points;
}

} // namespace

bool legend_symbol_valid(const SharedRecord& graph, int plot) {
    // The checks by kind test only the upper end, so a negative number has to be stopped here.
    if (plot < 0)
        return false;
    if (graph.graph_kind == GraphKind::Graph2D)
        return has_symbol(graph.g2d, plot);
    return graph.graph_kind == GraphKind::Graph3D && has_symbol(graph.g3d, plot);
}

void legend_symbol_2d(Canvas& canvas, const PlotRecord2D& plot, const Quad& box) {
    // The fill goes first, because it would cover the line and the marker if it were drawn after
    // them.
    if (has_boxes(plot) || (is_curve(plot.type) && plot.area_on))
        fill_box(canvas.device, box, plot.fill);

    if (is_range_type(plot.type) && !has_boxes(plot))
        draw_range_sign(canvas.device, box, plot.line);
    else if (const std::optional<LineStyle> line = mid_line_of(plot))
        draw_mid_line(canvas.device, box, *line);

    if (shows_marker(plot))
        canvas.markers.draw(plot.marker, point_in(box, 0.5, 0.5));
}

void legend_symbol_3d(Canvas& canvas, const Graph3D& graph, int plot, const Quad& box) {
    Device& device = canvas.device;
    if (graph.type == PlotType3D::Contour) {
        // Lines share one style whatever the number; shading takes the colour of that level.
        if (graph.contour_style == ContourStyle::Lines)
            draw_mid_line(device, box, solid_line(graph.options.contour));
        else
            fill_box(device, box, solid_fill(graph.options.shading_colours.at(plot)));
        return;
    }

    const Plot3DRecord& record = deref(graph.plot_records.at(plot));
    draw_mid_line(device, box, record.z_line);
    if (graph.type == PlotType3D::Trace) {
        const ScopedLineStyle line(device, thin_line(record.marker.colour));
        // The trace runs up the left edge of the box, and the Z-line drawn before it starts from
        // the middle of that edge.
        device.line(box[0], box[1]);
    } else {
        // The marker sits at the left end of the Z-line, not at its middle as in a 2D symbol.
        canvas.markers.draw(record.marker, point_in(box, 0, 0.5));
    }
}

void legend_symbol_in_text(Canvas& canvas, const SharedRecord& graph, int plot, const TextLayer& text, Point origin) {
    // Must precede the drawing below, which looks up a 2D plot's record by this number without a
    // check of its own.
    if (!legend_symbol_valid(graph, plot))
        return;

    // The room of the blanks leans with the letters, and so does any box within it.
    const Quad room = text.extent(origin, legend_room).corners;
    const FontProportions font = text.proportions();
    // Leaves a tenth of the room free at each end: 500 units of room give a symbol 400 wide. The
    // corners go lower left, upper left, upper right, lower right, the order that point_in
    // expects.
    const Quad box{point_in(room, 0.1, font.low), point_in(room, 0.1, font.high), point_in(room, 0.9, font.high),
                   point_in(room, 0.9, font.low)};

    if (graph.graph_kind == GraphKind::Graph2D)
        legend_symbol_2d(canvas, deref(graph.g2d.plot_records[plot]), box);
    else
        legend_symbol_3d(canvas, graph.g3d, plot, box);
}

} // namespace nuv::grafwin
