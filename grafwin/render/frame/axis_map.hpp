#pragma once

#include "grafwin/render/device/geometry.hpp"
#include "records/axes.hpp"

namespace nuv::grafwin {

/// Turns the values of one axis into device coordinates.
class AxisMap {
public:
    AxisMap() = default;
    /// The scale's minimum lies at `origin`, and its maximum `extent` further on.
    AxisMap(const ScaleRecord& scale, int origin, int extent);

    double min() const { return min_; }
    double max() const { return max_; }
    bool logarithmic() const { return logarithmic_; }

    /// Whether a value has a place at all, which on a logarithmic axis only a positive one has.
    bool can_map(double value) const;
    /// Whether it lies on the scale, limits included.
    bool contains(double value) const { return value >= min_ && value <= max_ && can_map(value); }

    double to_real(double value) const;
    int to_device(double value) const { return float_to_device(to_real(value)); }

    /// The device units per data unit, were the scale linear.
    double factor() const { return extent_ / (max_ - min_); }

private:
    double min_ = 0, max_ = 1;
    bool logarithmic_ = false;
    int origin_ = 0, extent_ = 0;
};

} // namespace nuv::grafwin
