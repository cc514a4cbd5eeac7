/*
 * Gives access to the height grids of a 3D graph and works out their common range. `store_z_range`
 * takes the extremes over the surfaces in use and converts them to the Z axis' measure before
 * storing them.
 */
#include "editors/shared/scaling/grid_heights.hpp"

#include "editors/shared/program/error_exit.hpp"
#include "platform/machine/memory.hpp"

#include <cmath>

namespace nuv::editors {
namespace {

float on_z_axis(const Graph3D& graph, float z) {
    const ScaleRecord& scale = graph.scales[Axis3D::Z];
    if (!scale.logarithmic())
        return z;
    // With limits 1 and 1000 in base ten, a height of 0.5 is raised to 1 and gives 0, and 5000 is
    // lowered to 1000 and gives 3.
    const float height = held_within(scale, z);
    // The negated test also catches a height that is not a number.
    if (!(height > 0))
        exit_with_error(ErrorNumber::LogNotPositive);
    return graph.log_base == AxisLogBase::Ten ? std::log10(height) : std::log(height);
}

} // namespace

float held_within(const ScaleRecord& scale, double value) {
    return static_cast<float>(std::fmin(std::fmax(value, scale.min.get()), scale.max.get()));
}

int surface_count(const Graph3D& graph) {
    return graph.second_surface && graph.surface_method != SurfaceMethod::UserFunction ? 2 : 1;
}

std::span<le::f32> grid_of(const Graph3D& graph, int surface) {
    return deref(surface == 0 ? graph.grid_1 : graph.grid_2, graph.grid_columns * graph.grid_rows);
}

void store_z_range(Graph3D& graph) {
    // fmin and fmax pass over the missing mark.
    float lowest = missing_value, highest = missing_value;
    for (int surface = 0; surface < surface_count(graph); ++surface)
        for (const float z : grid_of(graph, surface)) {
            lowest = std::fmin(lowest, z);
            highest = std::fmax(highest, z);
        }
    // Holding and taking logarithms both keep the order of heights, so converting the two extremes
    // is enough.
    graph.grid_z_min = on_z_axis(graph, lowest);
    graph.grid_z_max = on_z_axis(graph, highest);
}

} // namespace nuv::editors
