#include "grafwin/render/space/texts/legend.hpp"

#include "grafwin/render/space/geometry/contours.hpp"
#include "grafwin/render/text/legend_symbols.hpp"
#include "grafwin/render/text/number_text.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::grafwin {
namespace {

/// The symbols are as wide as this text.
constexpr std::string_view symbol_room = "   ";

/// Draws a symbol, given the room beside its line's text. That room reaches up to the next line.
using Symbol = std::function<void(Rect)>;

struct LegendLine {
    std::string text;
    Symbol symbol{};
};

void g3d_legend_draw(Canvas& canvas, std::span<const LegendLine> lines, TextStyle style, Rect strip) {
    TextLayer& text = canvas.text;
    text.set_style(style);
    text.set_alignment(HAlign::Left, VAlign::Half);
    const int gap = 2 * canvas.lengths().gap_x4;
    const int left = strip.x1 + gap;
    Rect room{left, strip.y1, left + text.width(symbol_room), strip.y1 + text.height() + canvas.lengths().gap_y4};
    for (const LegendLine& line : lines) {
        if (line.symbol)
            line.symbol(room);
        text.draw({room.x2 + gap, centre_of(room).y}, line.text);
        room = moved(room, {0, height_of(room)});
    }
}

/// The lines are given from the bottom up. A legend without text takes no room.
Legend g3d_legend_measure(const GraphContext& graph, const std::vector<LegendLine>& lines) {
    Canvas& canvas = graph.canvas;
    const TextStyle style = graph.record.g3d.options.legend_style;
    canvas.text.set_style(style);
    int widest = 0;
    for (const LegendLine& line : lines)
        widest = std::max(widest, canvas.text.width(line.text));
    if (widest == 0)
        return {};
    return {.width = canvas.text.width(symbol_room) + 6 * canvas.lengths().gap_x4 + widest,
            .draw = [&canvas, lines, style](Rect strip) { g3d_legend_draw(canvas, lines, style, strip); }};
}

/// A marker on its Z-line; for a trace, on the trace with the Z-line hanging from it.
void draw_plot_symbol(Canvas& canvas, const Graph3D& graph, const Plot3DRecord& plot, Rect room) {
    const Point middle = centre_of(room);
    canvas.device.set_line_style(plot.z_line);
    if (graph.type == PlotType3D::Trace) {
        canvas.device.line(middle, {middle.x, room.y1});
        canvas.device.set_line_style(thin_line(plot.marker.colour));
    }
    canvas.device.line({room.x1, middle.y}, {room.x2, middle.y});
    canvas.markers.draw(plot.marker, middle);
}

/// A value with just the digits that tell it from its neighbour's, and one to spare.
std::string limit_text(double value, double distance) {
    if (!(distance > 0 && std::isfinite(distance)))
        return format_number(value);
    const double last_digit = std::pow(10, std::floor(std::log10(distance)) - 2);
    return format_number(std::round(value / last_digit) * last_digit);
}

/// The colours make a column, and each value stands where two of them meet.
std::vector<LegendLine> colour_scale(Canvas& canvas, const Graph3D& graph) {
    std::vector<LegendLine> lines;
    for (std::string& text : colour_limit_texts(graph))
        lines.push_back({std::move(text)});
    for (int band = 0; band + 1 < std::ssize(lines); ++band)
        lines[band].symbol = [&canvas, &graph, band](Rect room) {
            legend_symbol_3d(canvas, graph, band, corners_of(moved(room, {0, height_of(room) / 2})));
        };
    return lines;
}

} // namespace

std::vector<std::string> colour_limit_texts(const Graph3D& graph) {
    const ShadingLevels shading = g3d_shading_setup(graph);
    const auto limit = [&](int band) { return ZTransform(graph).value_of(shading.lower_limit(band)); };
    std::vector<std::string> texts;
    for (int band = 0; band <= shading.count(); ++band)
        texts.push_back(limit_text(limit(band), limit(band + 1) - limit(band)));
    return texts;
}

Legend points_legend(const GraphContext& graph) {
    const Graph3D& settings = graph.record.g3d;
    const PlotType3D last_with_points = settings.second_surface ? PlotType3D::Scatter : PlotType3D::Trace;
    if (settings.type > last_with_points && !settings.spikes)
        return {};

    // Both views draw their points in the style of the first plot.
    const std::size_t listed = std::min<std::size_t>(settings.plots().size(), settings.second_surface ? 1 : max_plots);
    std::vector<LegendLine> lines;
    for (const FarPtr<Plot3DRecord> pointer : settings.plots().first(listed)) {
        const Plot3DRecord& plot = deref(pointer);
        if (!plot.label.empty())
            lines.push_back({plot.label.str()});
        if (!plot.label.empty() || !plot.name.empty())
            lines.push_back({plot.name.str(), std::bind_front(draw_plot_symbol, std::ref(graph.canvas),
                                                              std::cref(settings), std::cref(plot))});
    }
    return g3d_legend_measure(graph, lines);
}

Legend contour_legend(const GraphContext& graph) {
    const Graph3D& settings = graph.record.g3d;
    if (!settings.legend_on)
        return {};
    const bool coloured = settings.contour_style != ContourStyle::Lines;
    std::vector<LegendLine> lines = coloured ? colour_scale(graph.canvas, settings) : std::vector<LegendLine>{};
    for (const int place : {title::right_y_axis + 1, title::right_y_axis})
        if (const TitleItem* item = try_deref(graph.record.title_items[place]); item && !item->text.empty())
            lines.push_back({item->text.str()});
    if (!coloured && !lines.empty())
        lines.back().symbol = [&canvas = graph.canvas, &settings](Rect room) {
            legend_symbol_3d(canvas, settings, 0, corners_of(room));
        };
    return g3d_legend_measure(graph, lines);
}

} // namespace nuv::grafwin
