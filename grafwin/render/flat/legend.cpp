/*
 * Measures the legend of a 2D graph and hands back a function that later draws it into the strip
 * it is given. The entries are gathered once, while measuring, so that the width and the drawing
 * rest on the same texts. Drawing works upwards, so an entry's second line comes before its first.
 */
#include "grafwin/render/flat/legend.hpp"

#include "grafwin/render/flat/plots/plots.hpp"
#include "grafwin/render/text/legend_symbols.hpp"

namespace nuv::grafwin {
namespace {

/// The symbols are as wide as this text.
constexpr std::string_view symbol_room = "   ";

struct Entry {
    const PlotRecord2D* plot;
    std::string first_line, second_line;
};

/// The second line of a range plot names the other end.
std::string second_line_of(const Graph2D& graph, const PlotRecord2D& plot) {
    if (!is_range_type(plot.type))
        return plot.label.str();
    // The index is checked before it is used; a range plot without a partner gets an empty second
    // line and so takes up one line.
    const PlotRecord2D* partner = plot.partner < max_plots ? try_deref(graph.plot_records[plot.partner]) : nullptr;
    return partner != nullptr ? partner->name.str() : "";
}

std::vector<Entry> entries_of(const Graph2D& graph) {
    std::vector<Entry> entries;
    for (const FarPtr<PlotRecord2D> pointer : graph.plots()) {
        const PlotRecord2D* plot = try_deref(pointer);
        if (plot != nullptr && is_shown(*plot) && plot->type != PlotType2D::Pie &&
            !(plot->name.empty() && plot->label.empty()))
            entries.push_back({plot, plot->name.str(), second_line_of(graph, *plot)});
    }
    return entries;
}

bool has_two_lines(const Entry& entry) {
    return !entry.second_line.empty();
}

/// The entries rise from the bottom of the strip, the later plots higher.
void g2d_legend_draw(Canvas& canvas, std::span<const Entry> entries, TextStyle style, Rect strip) {
    TextLayer& text = canvas.text;
    text.set_style(style);
    text.set_alignment(HAlign::Left, VAlign::Base);
    const int gap = 2 * canvas.lengths().gap_x4;
    const int line = text.height() + canvas.lengths().gap_y4;
    const int symbol_left = strip.x1 + gap;
    const int symbol_right = symbol_left + text.width(symbol_room);

    // With a line of 16, a two-line entry at 0 has its second line at 0 and its first line and
    // symbol at 16, and the next entry starts at 32.
    int y = strip.y1;
    for (const Entry& entry : entries) {
        if (has_two_lines(entry)) {
            text.draw({symbol_right + gap, y}, entry.second_line);
            y += line;
        }
        text.draw({symbol_right + gap, y}, entry.first_line);
        legend_symbol_2d(canvas, *entry.plot, corners_of({symbol_left, y, symbol_right, y + text.height()}));
        y += line;
    }
}

} // namespace

Legend g2d_legend_measure(const GraphContext& graph, TextStyle style) {
    Canvas& canvas = graph.canvas;
    const std::vector<Entry> entries = entries_of(graph.record.g2d);
    canvas.text.set_style(style);
    int widest = 0;
    for (const Entry& entry : entries)
        widest = std::max({widest, canvas.text.width(entry.first_line), canvas.text.width(entry.second_line)});
    // Reached with no entries, or with texts that have no width.
    if (widest == 0)
        return {};
    // Of the six gaps, drawing puts two before the symbol and two after it, which leaves two at
    // the right. The function holds its own copy of the entries, but the canvas and the plot
    // records they point to must still exist when it runs.
    return {.width = canvas.text.width(symbol_room) + 6 * canvas.lengths().gap_x4 + widest,
            .draw = [&canvas, entries, style](Rect strip) { g2d_legend_draw(canvas, entries, style, strip); }};
}

} // namespace nuv::grafwin
