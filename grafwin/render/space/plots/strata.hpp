#pragma once

#include "grafwin/render/graph_context.hpp"
#include "grafwin/render/space/geometry/height_grid.hpp"
#include "grafwin/render/space/view_state.hpp"

#include <functional>

namespace nuv::grafwin {

/// Draws the cells of a grid strip by strip, from the back to the front. An animated graph waits for a key between two
/// strips, and Esc stops it; paper then shows just as many. The count runs on through both views of a graph.
class Strata {
public:
    /// For a whole drawing.
    static Strata from_start(const GraphContext& graph);
    /// For what a stopped animation has left out.
    static Strata resumed(const GraphContext& graph);
    /// For a preview: all of them at once.
    static Strata unstopped(const GraphContext& graph) { return Strata(graph); }

    /// Whether the next stratum is on the device already.
    bool skipping() const { return next_ < first_; }
    bool waits_for_keys() const { return waits_; }
    bool stopped() const { return stopped_; }

    /// Has the cells drawn; `cells` gives their number along X and along Y.
    void draw(const ViewState& scene, GridIndex cells, const std::function<void(GridIndex)>& draw_cell);
    /// Notes in the graph how far the drawing has come.
    void finish() const;

private:
    explicit Strata(const GraphContext& graph) : graph_(graph) {}
    bool g3d_strata_step(const ViewState& scene) const;

    const GraphContext& graph_;
    int first_ = 0, limit_ = Graph3D::all_strata;
    bool waits_ = false;
    int next_ = 0;
    bool stopped_ = false;
};

} // namespace nuv::grafwin
