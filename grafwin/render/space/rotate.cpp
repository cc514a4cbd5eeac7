/*
 * Turns the arrow, Home and End keys into moves of an eye point and redraws a reduced copy of the
 * graph after each key it accepts. The eye lives in a local variable, and Enter alone writes it to
 * the record. The preview grids are made once, before the loop, and each redraw reads the same
 * ones.
 */
#include "grafwin/render/space/rotate.hpp"

#include "grafwin/render/device/scoped.hpp"
#include "grafwin/render/space/geometry/view_point.hpp"
#include "grafwin/render/space/views.hpp"

namespace nuv::grafwin {
namespace {

std::optional<EyeMove> move_of(KeyCode pressed) {
    switch (pressed) {
    case key::up: return EyeMove::Up;
    case key::down: return EyeMove::Down;
    case key::left: return EyeMove::Left;
    case key::right: return EyeMove::Right;
    case key::home: return EyeMove::Nearer;
    case key::end: return EyeMove::Further;
    default: return std::nullopt;
    }
}

/// The mini-graph covers the upper right corner of the screen.
void draw_preview(const GraphContext& graph, Vec3 eye, const PreviewGrids& grids) {
    constexpr int left = 26000, above_middle = 1000, margin = 400;
    Device& device = graph.canvas.device;
    const Rect screen = device.bounds();
    // With screen.y2 at 20000, the corner starts at 20000 / 2 + 1000 = 11000.
    const Rect corner{left, screen.y2 / 2 + above_middle, screen.x2, screen.y2};
    const ScopedClip clip(device, corner);
    const ScopedViewScale small_markers(graph.canvas, {.x = 0.5, .y = 0.5});
    // Covers the preview drawn for the previous eye, whose lines would otherwise stay visible
    // under the new one.
    device.fill_rect_color(device.get_color(), corner);
    Strata strata = Strata::unstopped(graph);
    g3d_draw_plots(
        graph,
        {.plot_area = inset(corner, margin), .view_point = eye, .detail = Detail::Preview, .preview_grids = &grids},
        strata);
}

} // namespace

bool g3d_rotate_view(const GraphContext& graph) {
    Graph3D& settings = graph.record.g3d;
    if (settings.type == PlotType3D::Contour)
        return false;

    Vec3 eye = view_point_of(settings);
    EyePace pace = EyePace::Fine;
    const PreviewGrids grids = g3d_make_preview_grids(settings);
    draw_preview(graph, eye, grids);
    for (KeyCode pressed; (pressed = graph.canvas.keys().read()) != key::enter;) {
        // The record is untouched here, but the preview has painted over part of the screen, so
        // the graph must still be drawn again.
        if (pressed == key::esc)
            return true;
        if (pressed == key::insert)
            pace = pace == EyePace::Fine ? EyePace::Coarse : EyePace::Fine;
        else if (const std::optional<EyeMove> move = move_of(pressed))
            eye = moved_eye(eye, *move, pace);
        else
            continue;
        draw_preview(graph, eye, grids);
    }
    settings.view_point = {static_cast<float>(eye.x), static_cast<float>(eye.y), static_cast<float>(eye.z)};
    return true;
}

} // namespace nuv::grafwin
