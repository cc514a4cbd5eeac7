#pragma once

#include <array>
#include <cstdint>

namespace nuv {

/// The axes of a 2D graph.
enum class AxisId : std::uint8_t { LeftY, LowerX, RightY, TopX };
inline constexpr std::array all_axes_2d{AxisId::LeftY, AxisId::LowerX, AxisId::RightY, AxisId::TopX};

/// The 2D axes with a scale and a label table of their own; the top axis repeats the lower one.
inline constexpr std::array scaled_axes_2d{AxisId::LeftY, AxisId::LowerX, AxisId::RightY};

/// The axes of a 3D graph.
enum class Axis3D : std::uint8_t { X, Y, Z };
inline constexpr std::array all_axes_3d{Axis3D::X, Axis3D::Y, Axis3D::Z};

/// How values map to lengths.
enum class ScaleType : std::uint8_t { Linear, Logarithm };

/// Who chooses an axis' limits, and whether its ticks are counted from zero or from the minimum.
enum class ScalingMode : std::uint8_t { AutoFromZero, Auto, ManualFromZero, Manual };

/// What is written along an axis.
enum class ValuesMode : std::uint8_t { Off, Numeric, Text };

/// On which side of the axis line the ticks stand.
enum class TickKind : std::uint8_t { Off, Outside, Inside, Crossed };

/// Whose ticks get gridlines. On a wall of the 3D box, X is the wall's first axis and LeftY its second.
enum class GridMode : std::uint8_t { None, X, LeftY, Both };

} // namespace nuv
