#include "editors/spec3d/grid_rule.hpp"

#include "editors/shared/scaling/grid_heights.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::editors {

GridSettings GridSettings::of(const SharedRecord& record) {
    const Graph3D& graph = record.g3d;
    const auto limits = [&](Axis3D axis) {
        return std::pair(graph.scales[axis].min.get(), graph.scales[axis].max.get());
    };
    const bool by_function = graph.surface_method == SurfaceMethod::UserFunction;
    return {.method = graph.surface_method,
            .columns = graph.grid_columns,
            .rows = graph.grid_rows,
            .sampled = record.fit_points_set,
            .sample_size = record.fit_points,
            .limits = {limits(Axis3D::X), limits(Axis3D::Y), limits(Axis3D::Z)},
            .z_type = graph.scales[Axis3D::Z].type,
            .function = by_function ? deref(graph.user_function).text.str() : ""};
}

GridRule::GridRule(const SharedRecord& at_entry)
    : settings_(GridSettings::of(at_entry)), grid_was_valid_(at_entry.g3d.grid_valid && at_entry.g3d.needs_grid()) {}

ExitCode GridRule::settle(SharedRecord& record, Leaving leaving) const {
    Graph3D& graph = record.g3d;
    if (graph.surface_method == SurfaceMethod::Fixed) {
        graph.grid_columns = static_cast<std::int16_t>(settings_.columns);
        graph.grid_rows = static_cast<std::int16_t>(settings_.rows);
        store_z_range(graph);
        return ExitCode::ShowGraph;
    }
    graph.grid_valid = grid_was_valid_ && GridSettings::of(record) == settings_;
    if (graph.surface_method == SurfaceMethod::RawData && graph.needs_grid() && !graph.grid_valid)
        graph.surface_method = SurfaceMethod::QuadraticSmooth;
    if (graph.surface_method == SurfaceMethod::RawData)
        return ExitCode::ShowGraph;
    return graph.grid_valid && leaving == Leaving::StraightToGraph ? ExitCode::ShowGraph : ExitCode::Prepare3D;
}

} // namespace nuv::editors
