#pragma once

#include "records/axes.hpp"

#include <string>
#include <vector>

/// The values along a scale at which something is drawn, in rising order. A scale whose step is not positive, or so
/// small that the ticks could not be told apart, has none.
namespace nuv::grafwin {

/// A step apart, counted from zero or from the minimum. Logarithmic scales get the same, linear ones.
std::vector<double> major_ticks(const ScaleRecord& scale);

/// The parts that the minor ticks divide a step into.
int axis_minor_division(double step);

/// None on a logarithmic scale.
std::vector<double> minor_ticks(const ScaleRecord& scale);

/// The major ticks but those at or near the ends, where the axes are.
std::vector<double> grid_values(const ScaleRecord& scale);

/// A text at a place on a scale.
struct ValueLabel {
    double value;
    std::string text;
};

/// What is written along an axis: the numbers at its major ticks, or the rows of its table in their order. The table
/// may be null.
std::vector<ValueLabel> value_labels(const AxisStyle& style, const ScaleRecord& scale, const AxisDescTable* table);

} // namespace nuv::grafwin
