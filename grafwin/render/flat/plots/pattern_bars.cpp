/*
 * Draws one bar per value from the bottom of the data area, side by side in equal places, with
 * fills from CaseFills. Captions are gathered on the way and drawn in a second pass, so that no
 * later bar covers them.
 */
#include "common/graph/cases.hpp"
#include "grafwin/render/flat/plots/case_fills.hpp"
#include "grafwin/render/flat/plots/plots.hpp"
#include "grafwin/render/text/number_text.hpp"

namespace nuv::grafwin {
namespace {

std::string caption_of(const PlotView& view, const PlotPoint& point) {
    switch (view.plot.figures.mode) {
    case FiguresMode::OnlyY:
    case FiguresMode::XY: return format_number(point.y);
    case FiguresMode::Labels: return case_label_text(view.graph, point.index);
    default: return {};
    }
}

} // namespace

void g2d_draw_mpatt_bar(const PlotView& view) {
    const Rect area = view.panel.frame.data_area();
    // Every case has a place, a missing one too, and each place is a whole number of device units wide.
    const int places = std::max<int>(view.panel.cases ? view.panel.cases->count : view.plot.used_count.get(), 1);
    // The division drops the remainder, which stays empty at the right: a width of 1000 with 3
    // places gives bars of 333 and leaves 1 unit.
    const int bar_width = width_of(area) / places;

    CaseFills fills(view);
    std::vector<std::pair<Point, std::string>> captions;
    int place = 0;
    std::size_t cursor = 0;
    while (const std::optional<PlotPoint> value = pie_next_value(view, cursor)) {
        const PlotPoint& point = *value;
        const int left = area.x1 + place * bar_width;
        const Rect bar{left, area.y1, left + bar_width, g2d_y_to_device(view, point.y)};
        // The place is counted before the fill is known, so a case that is left out keeps its gap
        // and the later bars do not move.
        ++place;
        if (const std::optional<CaseFill> fill = fills.take(point.index)) {
            view.canvas.device.set_fill(fill->style);
            view.canvas.device.box(bar);
            captions.emplace_back(Point{centre_of(bar).x, bar.y2}, caption_of(view, point));
        }
    }

    TextLayer& text = view.canvas.text;
    text.set_style(view.plot.figures.style);
    text.set_alignment(HAlign::Centre, VAlign::Bottom);
    for (const auto& [top, caption] : captions)
        text.draw(top + Point{0, view.canvas.lengths().gap_m6}, caption);
}

} // namespace nuv::grafwin
