#pragma once

#include "grafwin/render/device/geometry.hpp"
#include "records/font_file.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace nuv::grafwin {

using kit::HAlign;
using kit::VAlign;

/// A line, or the border of an area.
using Figure = std::vector<RealPoint>;

/// How a text is set in a stroke font.
struct Typesetting {
    int height = 0;          ///< Of a capital, in device units.
    double width_factor = 1; ///< Widens the letters.
    double shear = 0;        ///< Leans them to the right.
    HAlign h_align = HAlign::Left;
    VAlign v_align = VAlign::Base;
};

/// A vector font. What it gives is in a text's own frame: device units from the anchor, x along the base line.
class StrokeFont {
public:
    /// The font in the contents of a font file; nothing when they are not one.
    static std::optional<StrokeFont> parse(std::string_view file);

    /// Whether the figures are areas rather than lines.
    bool is_filled() const;

    /// How far the pen moves over a text. A character without a glyph takes no room.
    double advance(std::string_view text, const Typesetting& setting) const;
    /// The advance, and the room that leaning letters take beyond it.
    double text_width(std::string_view text, const Typesetting& setting) const;
    /// Where a text begins.
    double start(std::string_view text, const Typesetting& setting) const;
    /// How far one of the alignment lines lies above the anchor.
    double level(VAlign line, const Typesetting& setting) const;

    /// What to draw for a text.
    std::vector<Figure> figures(std::string_view text, const Typesetting& setting) const;
    /// The same, character by character.
    std::vector<std::vector<Figure>> glyph_figures(std::string_view text, const Typesetting& setting) const;

private:
    StrokeFont(const StrokeFontFile& head, std::string_view glyph_area);

    RealPoint font_unit(const Typesetting& setting) const;
    int line_of(VAlign line) const { return head_.lines[static_cast<std::size_t>(line)]; }
    int width_of(std::uint8_t code) const;
    std::uint8_t base_letter(std::uint8_t code) const;
    void add_glyph(std::vector<Figure>& figures, std::uint8_t code, double pen, const Typesetting& setting) const;

    StrokeFontFile head_;
    /// The figures of each character, in font units from the start of its base line.
    std::array<std::vector<Figure>, 256> glyphs_;
};

} // namespace nuv::grafwin
