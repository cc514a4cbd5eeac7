/*
 * Places a value by its share of the scale; beyond the limits it carries on past the ends instead
 * of clamping.
 */
#include "grafwin/render/frame/axis_map.hpp"

#include <cmath>

namespace nuv::grafwin {

AxisMap::AxisMap(const ScaleRecord& scale, int origin, int extent)
    : min_(scale.min), max_(scale.max), logarithmic_(scale.logarithmic()), origin_(origin), extent_(extent) {}

bool AxisMap::can_map(double value) const {
    return std::isfinite(value) && (!logarithmic_ || value > 0);
}

double AxisMap::to_real(double value) const {
    // On a logarithmic scale from 1 to 100, the value 10 has the share log 10 / log 100 = 0.5.
    const double fraction =
        logarithmic_ ? std::log(value / min_) / std::log(max_ / min_) : (value - min_) / (max_ - min_);
    return origin_ + extent_ * fraction;
}

} // namespace nuv::grafwin
