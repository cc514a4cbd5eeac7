#pragma once

#include <array>
#include <cstdint>

namespace nuv {

/// The text colour in which each graph colour 0..15 shows on the screen.
inline constexpr std::array<std::uint8_t, 16> text_colours = {0, 15, 4, 2, 1, 14, 3, 5, 8, 7, 12, 10, 9, 6, 11, 13};

} // namespace nuv
