#include "grafwin/render/flat/graph_2d.hpp"

#include "grafwin/render/flat/legend.hpp"
#include "grafwin/render/flat/panels/panels.hpp"
#include "grafwin/render/flat/plots/plots.hpp"

namespace nuv::grafwin {
namespace {

/// Draws the frame that drawing objects are attached to.
void draw_main_frame(const GraphContext& graph, const FrameState2D& frame) {
    graph.drawn.scaling = frame.scaling();
    frame.draw_plot_frame([&] { g2d_draw_plots({graph, frame}); });
}

void draw_regular(const GraphContext& graph, const GeneralRecord2D& general) {
    FrameLayout layout;
    // The title items leave the plot area what the axes round it do not need.
    const auto plot_area_measure = [&](Rect room) {
        layout = layout_plot_area(graph.canvas, general, room);
        return layout.plot;
    };
    const TitleLayout titles = build_text_items(
        graph, {.legend = g2d_legend_measure(graph, value_style_of(general)), .plot_area = plot_area_measure});
    if (titles.has_plot_room())
        draw_main_frame(graph, FrameState2D(graph.canvas, general, layout));
    titles.draw_text_items();
}

void strip_axis(AxisStyle& axis) {
    axis.major_kind = axis.minor_kind = TickKind::Off;
    axis.values_mode = ValuesMode::Off;
}

/// The same plots four times: large, then pressed flat above, narrow at the right, and small in the corner.
void g2d_draw_layered(const GraphContext& graph, GeneralRecord2D general, Rect area) {
    constexpr int strips_in_area = 5;
    const int gap = graph.canvas.lengths().gap_m8;
    const int corner_left = area.x2 - (width_of(area) - gap) / strips_in_area;
    const int corner_bottom = area.y2 - (height_of(area) - gap) / strips_in_area;

    general.grid_mode = GridMode::Both;
    strip_axis(general.axes[AxisId::TopX]);
    strip_axis(general.axes[AxisId::RightY]);
    const FrameLayout main =
        layout_plot_area(graph.canvas, general, {area.x1, area.y1, corner_left - gap, corner_bottom - gap});
    draw_main_frame(graph, FrameState2D(graph.canvas, general, main));

    strip_axis(general.axes[AxisId::LowerX]);
    strip_axis(general.axes[AxisId::LeftY]);
    const auto draw_layer = [&](Rect plot, GridMode grid) {
        general.grid_mode = grid;
        const FrameState2D frame(graph.canvas, general, {plot});
        frame.draw_plot_frame([&] { g2d_draw_plots({.graph = graph, .frame = frame, .repeats = true}); });
    };
    draw_layer({main.plot.x1, corner_bottom, main.plot.x2, area.y2}, GridMode::X);
    draw_layer({corner_left, main.plot.y1, area.x2, main.plot.y2}, GridMode::LeftY);
    draw_layer({corner_left, corner_bottom, area.x2, area.y2}, GridMode::None);
}

/// Draws the plots of a layered or categorized graph into what the titles leave; other modes draw nothing.
void g2d_draw_by_mode(const GraphContext& graph, const GeneralRecord2D& general, Rect area) {
    const Graph2D& head = graph.record.g2d;
    if (head.mode == Graph2DMode::Layered)
        g2d_draw_layered(graph, general, area);
    else if (head.categorized())
        g2d_draw_categorized(graph, area);
}

} // namespace

void g2d_show(const GraphContext& graph) {
    const Graph2D& head = graph.record.g2d;
    const GeneralRecord2D& general = deref(head.general_record);
    if (head.mode == Graph2DMode::Regular) {
        draw_regular(graph, general);
        return;
    }
    const TitleLayout titles =
        build_text_items(graph, {.titles = head.categorized() ? TitleSet::WithoutCategoryNames : TitleSet::All});
    g2d_draw_by_mode(graph, general, titles.plot_rect());
    titles.draw_text_items();
}

} // namespace nuv::grafwin
