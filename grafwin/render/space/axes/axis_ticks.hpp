#pragma once

#include "grafwin/render/frame/ticks.hpp"

/// The values along a scale of a 3D graph at which ticks, gridlines and numbers stand.
namespace nuv::grafwin {

/// The ticks of one axis: each kind runs in equal steps from its first value.
struct AxisTicks {
    double tolerance = 0; ///< A fortieth of a step, for values that are whole numbers but for rounding.
    double first_major = 0, major_step = 0;
    double first_minor = 0, minor_step = 0;
    int major_count = 0, minor_count = 0;

    std::vector<double> majors() const;
    std::vector<double> minors() const;
};

/// The parts that the minor ticks divide a step into.
int g3d_minor_division(double step);

/// Counts the ticks of a scale. A scale whose step is not positive, or that has more than a thousand steps, has none.
AxisTicks g3d_axis_ticks_setup(const ScaleRecord& scale);

/// The value rounded to the nearest whole number where that lies within the tolerance.
double g3d_snap_value(double value, double tolerance);

/// What is written at the ticks: a number at each major one, or the rows of the axis' table, which may be null.
std::vector<ValueLabel> g3d_value_labels(const AxisStyle& style, const ScaleRecord& scale, const AxisDescTable* table);

} // namespace nuv::grafwin
