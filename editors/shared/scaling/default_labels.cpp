#include "editors/shared/scaling/default_labels.hpp"

#include <algorithm>
#include <cmath>

namespace nuv::editors {
namespace {

/// Takes the rounding error off what is meant to be a whole number.
double snap_to_integer(double value, double step) {
    const double whole = std::floor(value + 0.5);
    return std::abs(value - whole) <= std::min(0.0001, step / 100) ? whole : value;
}

/// Coordinates from the first on, a step apart, as long as they are on the scale.
void axis_desc_fill_from(AxisDescTable& table, double first, const ScaleRecord& scale) {
    const double step = scale.step;
    const double tolerance = step / 100;
    for (std::size_t row = 0; row < AxisDescTable::row_count; ++row) {
        const double coordinate = first + static_cast<double>(row) * step;
        if (coordinate > scale.max + tolerance)
            break;
        table.coordinates[row] = static_cast<float>(snap_to_integer(coordinate, step));
    }
}

} // namespace

bool axis_desc_has_labels(const AxisDescTable& table) {
    return std::any_of(table.labels.begin(), table.labels.end(), [](const auto& label) { return !label.empty(); });
}

void axis_desc_fill(AxisDescTable& table, const ScaleRecord& scale) {
    if (axis_desc_has_labels(table))
        return;
    table.coordinates.fill(missing_value);
    if (is_missing_value(scale.min) || is_missing_value(scale.max) || is_missing_value(scale.step) || scale.step <= 0)
        return;

    const double step = scale.step;
    const double first = scale.from_zero() ? std::ceil((scale.min - step / 100) / step) * step : double{scale.min};
    axis_desc_fill_from(table, first, scale);
}

} // namespace nuv::editors
