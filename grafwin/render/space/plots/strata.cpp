#include "grafwin/render/space/plots/strata.hpp"

namespace nuv::grafwin {

Strata Strata::from_start(const GraphContext& graph) {
    const Graph3D& settings = graph.record.g3d;
    Strata strata(graph);
    strata.waits_ = settings.animated && graph.canvas.device.on_screen();
    if (!strata.waits_ && (settings.animated || settings.strata_limited))
        strata.limit_ = settings.strata_shown;
    return strata;
}

Strata Strata::resumed(const GraphContext& graph) {
    Strata strata = from_start(graph);
    strata.first_ = graph.record.g3d.strata_shown;
    return strata;
}

void Strata::draw(const ViewState& scene, GridIndex cells, const std::function<void(GridIndex)>& draw_cell) {
    const RealPoint eye = scene.fractions_of(scene.space.eye());
    const std::vector<int> columns = far_to_near(cells.column, eye.x);
    const std::vector<int> rows = far_to_near(cells.row, eye.y);
    const bool x_outer = std::abs(eye.x - 0.5) >= std::abs(eye.y - 0.5);

    for (const int outer : x_outer ? columns : rows) {
        stopped_ = stopped_ || next_ >= limit_ || (next_ > first_ && !g3d_strata_step(scene));
        if (stopped_)
            return;
        if (!skipping())
            for (const int inner : x_outer ? rows : columns)
                draw_cell(x_outer ? GridIndex{outer, inner} : GridIndex{inner, outer});
        ++next_;
    }
}

/// Whether to go on to the next stratum.
bool Strata::g3d_strata_step(const ViewState& scene) const {
    if (!waits_) {
        scene.check_user_break();
        return true;
    }
    const KeyCode pressed = graph_.canvas.keys().read();
    if (pressed == key::ctrl_c)
        throw UserBreak{};
    return pressed != key::esc;
}

void Strata::finish() const {
    graph_.drawn.strata_stopped = stopped_ && waits_;
    graph_.record.g3d.strata_shown = stopped_ ? static_cast<std::int16_t>(next_) : Graph3D::all_strata;
}

} // namespace nuv::grafwin
