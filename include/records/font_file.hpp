#pragma once

#include "records/little_endian.hpp"

#include <cstddef>

namespace nuv {

/// How a font's figures are drawn. Any other letter counts as `Filled`.
enum class FontStyle : char { Stroke = 'V', Outline = 'O', Filled = 'P' };

/// The head of a font file. A kerning table, which nothing applies, may follow it; then comes the glyph area.
/// All lengths are font units, with y growing upwards.
struct StrokeFontFile {
    FontStyle style;
    std::uint8_t has_kerning;
    std::array<std::uint8_t, 5> lines; ///< by vertical alignment: base, half, cap, bottom, top
    std::array<std::uint8_t, 9> reserved_1;
    le::u16 cell_width;
    le::u16 glyph_area; ///< from the start of the file
    le::f32 horizontal_scale;
    le::f32 vertical_size; ///< what a text's height stands for: base line to cap line
    std::array<std::uint8_t, 8> reserved_2;
    std::array<std::uint8_t, 256> widths;   ///< the entry of code 0 is the character set
    std::array<le::u16, 256> glyph_offsets; ///< 0 for no glyph, else 1 + the offset in the glyph area

    std::uint8_t character_set() const { return widths[0]; }
};
static_assert(sizeof(StrokeFontFile) == 804 && offsetof(StrokeFontFile, glyph_area) == 18 &&
              offsetof(StrokeFontFile, widths) == 36 && offsetof(StrokeFontFile, glyph_offsets) == 292);

/// A glyph is a run of these: points of a figure, and the marks that end a figure or the glyph.
struct GlyphPoint {
    static constexpr std::uint8_t mark = 255;

    std::uint8_t x, y;

    bool ends_glyph() const { return x == mark && y == mark; }
    bool ends_figure() const { return x == mark || y == mark; }
};

/// The x of a stroke font's points is stored larger by this, so that a letter may reach left of its cell.
constexpr int stroke_font_x_bias = 9;
/// The largest font file, in bytes.
constexpr std::size_t max_font_file_size = 65535;

} // namespace nuv
