#include "grafwin/render/space/views.hpp"

#include "grafwin/render/space/axes/axis_box.hpp"
#include "grafwin/render/space/axes/axis_labels.hpp"
#include "grafwin/render/space/plots/plots.hpp"

namespace nuv::grafwin {
namespace {

/// Half the space between the two views of a second surface.
constexpr int half_gap = 200;
constexpr int preview_half_gap = 100;

/// The box and its labels, fitted into a rectangle.
struct Arrangement {
    Viewport viewport;
    std::vector<AxisLabel> labels;
};

/// In a stroke font the window takes in the box widened for its labels. The fixed font leaves the box alone, and takes
/// room from the rectangle.
Arrangement g3d_scene_setup(const GraphContext& graph, const BoxSpace& space, Rect rect, Detail detail) {
    const Camera camera(space.eye());
    if (detail == Detail::Preview)
        return {.viewport = g3d_set_window(g3d_box_bounds(camera, space.box()), rect), .labels = {}};
    if (graph.canvas.text.is_fixed()) {
        FixedFontLayout layout = lay_fixed_font_labels_out(graph.canvas.text, graph.record, space, rect);
        return {.viewport = layout.viewport, .labels = std::move(layout.labels)};
    }
    LabelBox label_box = g3d_label_box(graph.canvas.text, graph.record, space, rect);
    return {.viewport = g3d_set_window(g3d_box_bounds(camera, label_box.box), rect),
            .labels = std::move(label_box.labels)};
}

/// Drawing objects are attached to the view plane.
GraphScaling scaling_of(const Viewport& viewport) {
    constexpr double largest = 1e30;
    const auto factor = static_cast<float>(std::clamp(viewport.scale(), -largest, largest));
    return {.x_factor = factor, .y_factor = factor, .origin = viewport.to_device({})};
}

void draw_view(const ViewState& scene, std::span<const AxisLabel> labels, int view, Strata& strata) {
    const auto draw_front = [&] {
        g3d_draw_axis_box(scene, BoxPass::Front);
        draw_axis_labels(scene, labels);
    };
    if (!strata.skipping())
        g3d_draw_axis_box(scene, BoxPass::Back);
    // Whoever steps through the strata needs the scales from the start.
    if (strata.waits_for_keys())
        draw_front();
    draw_data(scene, view, strata);
    draw_front();
}

/// The first or the second view, fitted into a rectangle.
void g3d_draw_single(const GraphContext& graph, const BoxSpace& space, const ViewOptions& options, Rect rect, int view,
                     Strata& strata) {
    const Arrangement fitted = g3d_scene_setup(graph, space, rect, options.detail);
    if (options.detail == Detail::Full)
        graph.drawn.scaling = scaling_of(fitted.viewport);
    const ViewState scene{.canvas = graph.canvas,
                          .graph = graph.record.g3d,
                          .space = space,
                          .camera = Camera(space.eye()),
                          .viewport = fitted.viewport,
                          .detail = options.detail,
                          .preview_grids = options.preview_grids};
    draw_view(scene, fitted.labels, view, strata);
}

/// The two views, each in its half of the area.
void g3d_draw_side_by_side(const GraphContext& graph, const BoxSpace& space, const ViewOptions& options,
                           Strata& strata) {
    const Rect area = options.plot_area;
    const int middle = centre_of(area).x;
    const int gap = options.detail == Detail::Preview ? preview_half_gap : half_gap;
    g3d_draw_single(graph, space, options, {area.x1, area.y1, middle - gap, area.y2}, 0, strata);
    g3d_draw_single(graph, space, options, {middle + gap, area.y1, area.x2, area.y2}, 1, strata);
}

} // namespace

void g3d_draw_plots(const GraphContext& graph, const ViewOptions& options, Strata& strata) {
    const BoxSpace space = g3d_view_setup(graph.record.g3d, options.view_point);
    if (graph.record.g3d.second_surface)
        g3d_draw_side_by_side(graph, space, options, strata);
    else
        g3d_draw_single(graph, space, options, options.plot_area, 0, strata);
}

} // namespace nuv::grafwin
