#pragma once

#include <cstdint>

namespace nuv {

/// A style byte that nobody has set; the family's style file fills it.
inline constexpr std::uint8_t style_unset = 255;

/// Colours, size steps (of texts, markers, lines and ticks) and fill patterns are numbers from 0 below these counts.
inline constexpr int colour_count = 16;
inline constexpr int size_step_count = 10;
inline constexpr int fill_pattern_count = 35;

/// The two fill patterns that are no hatching.
inline constexpr std::uint8_t hollow_pattern = 0;
inline constexpr std::uint8_t solid_pattern = 1;

/// How a line is dashed.
enum class LineType : std::uint8_t {
    Solid,
    LongDashes,
    Dots,
    DashDot,
    Dashes,
    DashDotDot,
    ShortDashes,
    Off,
    Unset = style_unset,
};

/// The symbol that stands for a point.
enum class MarkerType : std::uint8_t {
    Plus,
    Asterisk,
    FilledDiamond,
    FilledTriangle,
    FilledSquare,
    FilledCircle,
    Diamond,
    Triangle,
    Square,
    Circle,
    None,
    Unset = style_unset,
};

} // namespace nuv
