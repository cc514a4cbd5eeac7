#include "grafwin/render/space/plots/strata.hpp"

namespace nuv::grafwin {
namespace {

/// The cells of a grid in the order that they are drawn: stratum after stratum, each a column where `x_outer`, else a
/// row. The strata follow one another along the side from which the eye stands further out.
struct GridFrame {
    std::vector<int> columns, rows; ///< From the back to the front.
    bool x_outer;

    const std::vector<int>& strata() const { return x_outer ? columns : rows; }
    const std::vector<int>& cells_of_stratum() const { return x_outer ? rows : columns; }
    GridIndex cell(int stratum, int cell) const {
        return x_outer ? GridIndex{stratum, cell} : GridIndex{cell, stratum};
    }
};

GridFrame painters_order(const ViewState& scene, GridIndex cells) {
    const RealPoint eye = scene.fractions_of(scene.space.eye());
    return {.columns = far_to_near(cells.column, eye.x),
            .rows = far_to_near(cells.row, eye.y),
            .x_outer = std::abs(eye.x - 0.5) >= std::abs(eye.y - 0.5)};
}

} // namespace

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
    const GridFrame frame = painters_order(scene, cells);
    for (const int stratum : frame.strata()) {
        stopped_ = stopped_ || next_ >= limit_ || (next_ > first_ && !g3d_strata_step(scene));
        if (stopped_)
            return;
        if (!skipping())
            for (const int cell : frame.cells_of_stratum())
                draw_cell(frame.cell(stratum, cell));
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
