#include "grafwin/render/frame/ticks.hpp"

#include "grafwin/render/device/geometry.hpp"
#include "grafwin/render/text/number_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace nuv::grafwin {
namespace {

/// A march of more steps than a device has units would end only after a very long time, if ever, and show no more.
constexpr double most_steps = max_coordinate;
/// How far beyond the ends of a scale a tick may lie, and how near to them a gridline, in steps.
constexpr double tick_tolerance = 0.01;
constexpr double grid_clearance = 0.1;
/// A tick nearer to zero than so many steps is zero but for rounding.
constexpr double zero_tolerance = 1e-5;

/// The decimal number that a stored float stands for: multiples of 0.1f would drift from those of 0.1. A limit that was
/// computed from a step may even be the float next to that of its number.
double as_written(float stored) {
    constexpr int certain_digits = std::numeric_limits<float>::digits10;
    const auto through_text = [&](auto... format) {
        std::array<char, 32> text{};
        double value = stored;
        std::from_chars(text.begin(), std::to_chars(text.begin(), text.end(), stored, format...).ptr, value);
        return value;
    };
    const double rounded = through_text(std::chars_format::general, certain_digits);
    const double error = std::abs(stored) * std::numeric_limits<float>::epsilon();
    return std::abs(rounded - stored) <= error ? rounded : through_text();
}

/// With one part to a step, the major ticks; with more, the places that divide the steps.
std::vector<double> march_ticks(const ScaleRecord& scale, int parts) {
    const double min = as_written(scale.min);
    const double max = as_written(scale.max);
    const double step = as_written(scale.step);
    if (!(step > 0 && std::isfinite(step) && max > min && (max - min) / step <= most_steps))
        return {};

    const bool major = parts == 1;
    const double start = scale.from_zero() ? std::floor(min / step) * step : min;
    const double tolerance = major ? tick_tolerance * step : 0;
    const int count = static_cast<int>((max - min) / step + 2) * parts;
    std::vector<double> values;
    for (int i = 0; i <= count; ++i) {
        const double value = start + i * step / parts;
        const bool on_scale = value >= min - tolerance && value <= max + tolerance;
        if (!on_scale || (!major && i % parts == 0))
            continue;
        if (!scale.logarithmic())
            values.push_back(std::abs(value) < zero_tolerance * step ? 0 : value);
        else if (value > 0)
            values.push_back(value);
    }
    return values;
}

double snap_label_value(double value, double step) {
    const double whole = std::floor(value + 0.5);
    return std::abs(value - whole) <= tick_tolerance * step ? whole : value;
}

bool axis_value_in_range(double value, const ScaleRecord& scale) {
    const double tolerance = std::abs(value) * 1e-5;
    return value >= scale.min - tolerance && value <= scale.max + tolerance;
}

std::vector<ValueLabel> table_labels(const AxisDescTable& table, const ScaleRecord& scale) {
    std::vector<ValueLabel> labels;
    for (std::size_t row = 0; row < AxisDescTable::row_count; ++row) {
        const float value = table.coordinates[row];
        if (!is_missing_value(value) && axis_value_in_range(value, scale) && !table.labels[row].empty())
            labels.push_back({value, table.labels[row].str()});
    }
    return labels;
}

} // namespace

std::vector<double> major_ticks(const ScaleRecord& scale) {
    return march_ticks(scale, 1);
}

int axis_minor_division(double step) {
    const auto multiple_of = [&](int n) { return std::fmod(step, n) == 0; };
    if (multiple_of(3))
        return 3;
    return multiple_of(4) || (multiple_of(2) && !multiple_of(5)) ? 4 : 5;
}

std::vector<double> minor_ticks(const ScaleRecord& scale) {
    if (scale.logarithmic())
        return {};
    return march_ticks(scale, axis_minor_division(scale.step));
}

std::vector<double> grid_values(const ScaleRecord& scale) {
    const double clearance = grid_clearance * scale.step;
    std::vector<double> values = major_ticks(scale);
    std::erase_if(values,
                  [&](double value) { return value <= scale.min + clearance || value >= scale.max - clearance; });
    return values;
}

std::vector<ValueLabel> value_labels(const AxisStyle& style, const ScaleRecord& scale, const AxisDescTable* table) {
    if (style.values_mode == ValuesMode::Text && table != nullptr)
        return table_labels(*table, scale);
    std::vector<ValueLabel> labels;
    if (style.values_mode == ValuesMode::Numeric)
        for (const double value : major_ticks(scale)) {
            const double shown = style.value_format != 0 ? snap_label_value(value, scale.step) : value;
            labels.push_back({value, format_axis_value(shown, style.value_format)});
        }
    return labels;
}

} // namespace nuv::grafwin
