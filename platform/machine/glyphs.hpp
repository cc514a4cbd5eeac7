#pragma once

#include <array>
#include <cstdint>

namespace nuv::machine {

constexpr int glyph_width = 16;
constexpr int glyph_height = 32;
/// The rows above the baseline, and those of them that a capital letter covers.
constexpr int glyph_ascent = 26;
constexpr int glyph_cap_height = 20;

/// A character's picture, top row first; bit 15 is the leftmost pixel.
using Glyph = std::array<std::uint16_t, glyph_height>;

/// The screen font, for all 256 codes of code page 437.
const Glyph& screen_glyph(char character);

} // namespace nuv::machine
