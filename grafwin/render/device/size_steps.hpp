#pragma once

#include "codes/drawing.hpp"
#include "platform/kit/types.hpp"

#include <algorithm>
#include <array>

namespace nuv::grafwin {

/// A value for each size step. A step beyond the table, such as an unset style byte, counts as the nearest one.
struct StepTable {
    std::array<int, size_step_count> values{};

    constexpr int operator[](int step) const { return values[std::clamp(step, 0, size_step_count - 1)]; }
};

/// The nominal sizes of texts and markers, in points.
constexpr StepTable step_points{{5, 7, 9, 11, 14, 18, 24, 36, 52, 72}};

/// The width step of the lines that a marker or letter of a size step is drawn with.
constexpr StepTable stroke_width_steps{{0, 0, 0, 1, 1, 2, 2, 3, 4, 5}};

/// The device width of a line of each width step at one view scale; a frame takes as much room.
struct LineWidths : StepTable {};

/// The radius of a marker of each size step at one view scale.
struct MarkerSizes : StepTable {};

/// What the size steps measure in device units at one view scale.
struct SizeSteps {
    LineWidths line_widths;
    MarkerSizes marker_radii;
};

/// The marker sizes that go with the line widths of the size steps, where a point measures `point` device units.
MarkerSizes marker_sizes(const LineWidths& widths, double point);

} // namespace nuv::grafwin
