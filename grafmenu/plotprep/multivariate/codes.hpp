#pragma once

#include "grafmenu/plotprep/statistics/value_range.hpp"
#include "records/graph_mv.hpp"

/// Icon and matrix graphs keep each value as one byte.
namespace nuv::grafmenu {

/// The codes of a variable's values start here and take so many steps, which leaves a margin in each cell of a matrix.
inline constexpr int lowest_code = 35;
inline constexpr int code_steps = 180;

/// The code of a value of a variable with that range.
inline u8 prep_scale_to_code(float value, ValueRange range) {
    constexpr u8 constant_code = 127;
    if (is_missing_value(value))
        return MvVariable::missing_code;
    if (range.width() == 0)
        return constant_code;
    const double share = std::clamp((double{value} - range.min) / range.width(), 0.0, 1.0);
    return static_cast<u8>(lowest_code + share * code_steps);
}

} // namespace nuv::grafmenu
