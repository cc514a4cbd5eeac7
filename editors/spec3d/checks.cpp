/*
 * Tests the settings of a 3D graph in a fixed order and returns the first failure with the field
 * to go to, or nothing when the tests pass. The steps of the three axes come before their limits,
 * then follow the logarithmic Z axis, the tick count of X and last the box proportions.
 */
#include "editors/spec3d/checks.hpp"

#include "editors/shared/scaling/tick_limit.hpp"
#include "editors/spec3d/field_numbers.hpp"

namespace nuv::editors {

namespace {

// The error numbers are named after 2D scales: Y reports the left Y scale and Z the right one.
constexpr EnumArray<Axis3D, ErrorNumber, 3> bad_scale = {ErrorNumber::BadXScale, ErrorNumber::BadLeftYScale,
                                                         ErrorNumber::BadRightYScale};

} // namespace

std::optional<BadSetting> spec3d_check_axes(const Graph3D& graph) {
    const auto& scales = graph.scales;
    for (const Axis3D axis : all_axes_3d)
        if (scales[axis].step == 0)
            return BadSetting{bad_scale[axis], field_3d::step[axis]};
    // The comparison is negated so that equal limits and a NaN fail as well.
    for (const Axis3D axis : all_axes_3d)
        if (!(scales[axis].min < scales[axis].max))
            return BadSetting{bad_scale[axis], field_3d::max[axis]};
    // Below 0 too: the graph window would draw such a Z axis as a linear one.
    if (scales[Axis3D::Z].logarithmic() && scales[Axis3D::Z].min <= 0)
        return BadSetting{bad_scale[Axis3D::Z], field_3d::min[Axis3D::Z]};
    if (has_too_many_ticks(graph.axes[Axis3D::X], scales[Axis3D::X]))
        return BadSetting{ErrorNumber::TooManyTicks, field_3d::step[Axis3D::X]};

    const EnumArray<Axis3D, float, 3> proportions = {graph.proportions.x, graph.proportions.y, graph.proportions.z};
    for (const Axis3D axis : all_axes_3d)
        if (proportions[axis] == 0)
            return BadSetting{ErrorNumber::NotPositive, field_3d::proportion[axis]};
    return std::nullopt;
}

} // namespace nuv::editors
