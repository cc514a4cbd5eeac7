#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace nuv::grafmenu {

/// A computed value as a graph stores it: the nearest finite float.
inline float to_stored(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -largest, largest));
}

/// The smallest and the largest of some values. It starts empty.
struct ValueRange {
    float min = std::numeric_limits<float>::infinity();
    float max = -std::numeric_limits<float>::infinity();

    /// Grows to hold the value. A missing value, being a NaN, changes nothing. Only a new extreme is stored, so that
    /// a pass over many values does not wait on its own stores.
    void include(float value) {
        if (value < min)
            min = value;
        if (value > max)
            max = value;
    }

    /// Grows to hold another range.
    void include(ValueRange other) {
        min = std::min(min, other.min);
        max = std::max(max, other.max);
    }

    bool empty() const { return max < min; }
    bool contains(float value) const { return value >= min && value <= max; }
    double width() const { return empty() ? 0 : double{max} - min; }
    /// This range, or 0..0 in place of an empty one.
    ValueRange or_zero() const { return empty() ? ValueRange{0, 0} : *this; }
};

} // namespace nuv::grafmenu
