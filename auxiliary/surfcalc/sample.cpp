/*
 * Picks the points for a surface fit from the values of one plot. sample_points settles how many
 * to look at, takes them in order or by RandomDraws, and keeps those that point_outside_box does
 * not reject. The generator starts afresh in each call, which makes the choice repeatable.
 */
#include "auxiliary/surfcalc/sample.hpp"

#include "platform/machine/memory.hpp"

#include <algorithm>

namespace nuv::auxiliary {
namespace {

constexpr int largest_sample = 400;

/// A linear congruential sequence of numbers 0..32767. A saved graph's surface depends on it.
class RandomDraws {
public:
    int next() {
        // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. The first state is
        // 2745024, whose upper bits give 41.
        state_ = state_ * multiplier + increment;
        return static_cast<int>(state_ >> 16 & 0x7FFF);
    }

private:
    static constexpr std::uint32_t multiplier = 214013;
    static constexpr std::uint32_t increment = 2531011;
    std::uint32_t state_ = 1;
};

/// A missing value, being a NaN, lies on no scale.
bool point_outside_box(const Graph3D& graph, SpacePoint point) {
    const auto off_scale = [&](Axis3D axis, double value) {
        return !(value >= graph.scales[axis].min && value <= graph.scales[axis].max);
    };
    return off_scale(Axis3D::X, point.x) || off_scale(Axis3D::Y, point.y) || off_scale(Axis3D::Z, point.z);
}

} // namespace

std::vector<SpacePoint> sample_points(const SharedRecord& record, int slot) {
    const Plot3DRecord& plot = deref(record.g3d.plot_records.at(slot));
    const int count = plot.value_count;
    const int size = std::min({count, largest_sample, record.fit_points_set ? record.fit_points.get() : count});

    RandomDraws draws;
    std::vector<SpacePoint> sample;
    for (int taken = 0; taken < size; ++taken) {
        // Drawing may pick an index twice. Rejected points are not replaced, so the result can be
        // smaller than `size`, or empty.
        const int index = size < count ? draws.next() % count : taken;
        const auto value = [&](Axis3D axis) { return deref(plot.values[axis], count)[index].get(); };
        const SpacePoint point{value(Axis3D::X), value(Axis3D::Y), value(Axis3D::Z)};
        if (!point_outside_box(record.g3d, point))
            sample.push_back(point);
    }
    return sample;
}

} // namespace nuv::auxiliary
