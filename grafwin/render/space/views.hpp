#pragma once

#include "grafwin/render/space/plots/strata.hpp"

namespace nuv::grafwin {

/// Where a graph is drawn, from where it is seen, and how much of it is shown.
struct ViewOptions {
    Rect plot_area;
    Vec3 view_point;
    Detail detail = Detail::Full;
    const PreviewGrids* preview_grids = nullptr; ///< What a preview shows in place of the grids.
};

/// Draws the axis box and the data of a graph's one view, or of its two side by side.
void g3d_draw_plots(const GraphContext& graph, const ViewOptions& options, Strata& strata);

} // namespace nuv::grafwin
