/*
 * Compares the graph at the end of an edit with a snapshot taken at its start and decides whether
 * the surface grid still holds. The constructor must therefore run before the first change and
 * settle after the last. settle also converts the contour distances when the Z scale type has
 * changed, and picks the exit code: straight to the graph, or through the 3D preparation.
 */
#include "editors/spec3d/grid_rule.hpp"

#include "editors/shared/scaling/grid_heights.hpp"
#include "platform/machine/memory.hpp"

#include <cmath>
#include <limits>

namespace nuv::editors {

GridSettings GridSettings::of(const SharedRecord& record) {
    const Graph3D& graph = record.g3d;
    const auto limits = [&](Axis3D axis) {
        return std::pair(graph.scales[axis].min.get(), graph.scales[axis].max.get());
    };
    // The text is read only for the method that uses it, so an edit to an idle function does not
    // count as a change.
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

ContourDistances ContourDistances::of(const Graph3D& graph) {
    const ScaleRecord& z = graph.scales[Axis3D::Z];
    const double min = z.min, max = z.max;
    // For limits 1 and 1000 the length is 3 with base ten, against 999 on a linear axis.
    const double logarithms = graph.log_base == AxisLogBase::Ten ? std::log10(max / min) : std::log(max / min);
    return {
        .step = graph.contour_step, .floor_drop = graph.floor_drop, .z_axis = z.logarithmic() ? logarithms : max - min};
}

// A grid marked valid does not count if the graph at entry had no need of one.
GridRule::GridRule(const SharedRecord& at_entry)
    : settings_(GridSettings::of(at_entry)), distances_(ContourDistances::of(at_entry.g3d)),
      grid_was_valid_(at_entry.g3d.grid_valid && at_entry.g3d.needs_grid()) {}

/// Those that the user has not typed anew keep their share of the axis.
void GridRule::convert_contour_distances(Graph3D& graph) const {
    const double z_axis = ContourDistances::of(graph).z_axis;
    const auto convert = [&](le::f32& distance, float at_entry) {
        // A step of 333 on a linear axis of 999 becomes 333 * 3 / 999 = 1 when the axis turns to 3
        // logarithms. A zero length, or limits without a finite logarithm, yield a value that the
        // test below turns away, and the distance stays as it was.
        const double converted = at_entry * z_axis / distances_.z_axis;
        if (distance == at_entry && converted > 0 && converted <= std::numeric_limits<float>::max())
            distance = static_cast<float>(converted);
    };
    convert(graph.contour_step, distances_.step);
    convert(graph.floor_drop, distances_.floor_drop);
}

ExitCode GridRule::settle(SharedRecord& record, Leaving leaving) const {
    Graph3D& graph = record.g3d;
    if (graph.scales[Axis3D::Z].type != settings_.z_type)
        convert_contour_distances(graph);
    // A fixed grid gets back its size from entry, whatever was typed for the cuts.
    if (graph.surface_method == SurfaceMethod::Fixed) {
        graph.grid_columns = static_cast<std::int16_t>(settings_.columns);
        graph.grid_rows = static_cast<std::int16_t>(settings_.rows);
        store_z_range(graph);
        return ExitCode::ShowGraph;
    }
    graph.grid_valid = grid_was_valid_ && GridSettings::of(record) == settings_;
    // A graph that needs a grid cannot go on with raw data and an outdated one, so a method that
    // computes it takes over. The comparison above has to come first, as it needs the method that
    // the user left.
    if (graph.surface_method == SurfaceMethod::RawData && graph.needs_grid() && !graph.grid_valid)
        graph.surface_method = SurfaceMethod::QuadraticSmooth;
    if (graph.surface_method == SurfaceMethod::RawData)
        return ExitCode::ShowGraph;
    // Even a valid grid goes through the preparation unless the user asked to go straight to the
    // graph.
    return graph.grid_valid && leaving == Leaving::StraightToGraph ? ExitCode::ShowGraph : ExitCode::Prepare3D;
}

} // namespace nuv::editors
