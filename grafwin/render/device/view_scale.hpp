#pragma once

#include "grafwin/render/device/size_steps.hpp"

namespace nuv::grafwin {

/// How much larger or smaller than on the whole drawing area texts, markers and gaps are drawn.
struct ViewScale {
    double x = 1, y = 1;

    double mean() const { return (x + y) / 2; }
    /// Whether the two differ too little to be worth telling apart.
    bool close_to(ViewScale other) const;
};

/// The gaps that layouts leave, in device units. A name gives the direction whose scale counts (m: the mean of both)
/// and the length in points.
struct ViewLengths {
    int gap_x4 = 0, gap_y4 = 0;
    int gap_m6 = 0, gap_m8 = 0, gap_m20 = 0;
    StepTable gap_steps; ///< The length of a tick of each size step.
};

/// The gaps at a view scale, where a point measures `base_size` device units at the scale 1.
ViewLengths view_lengths_compute(double base_size, ViewScale scale);

} // namespace nuv::grafwin
