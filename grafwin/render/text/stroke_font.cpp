/*
 * Turns the bytes of a font file into figures of points, and sets texts with them. Parsing checks
 * the header, then cuts the glyph area into figures measured from the base line; a font that comes
 * out of it is not changed again. To set a text, the font units are scaled by the typesetting, a
 * pen starts where the horizontal alignment puts it, and each character's figures are copied to
 * the pen before it moves on by that character's width.
 */
#include "grafwin/render/text/stroke_font.hpp"

#include <cmath>
#include <cstring>

namespace nuv::grafwin {
namespace {

/// In these character sets the glyph of an accented letter is its accent alone; the second one has capitals too.
constexpr int small_accents_set = 8, all_accents_set = 9;

constexpr char dotless_i = '\xAA';

struct AccentedLetters {
    std::string_view codes;
    char base;
    // The row holds for this set and higher ones, so set 8 uses the first nine rows and set 9 uses
    // them all.
    int first_set = small_accents_set;
};

// clang-format off
constexpr AccentedLetters accented_letters[] = {
    {"\x80",                 'C'},
    {"\x83\x84\x85\x86\xA0", 'a'},
    {"\x87",                 'c'},
    {"\x82\x88\x89\x8A",     'e'},
    {"\x8B\x8C\x8D\xA1",     dotless_i},
    {"\xA4",                 'n'},
    {"\x93\x94\x95\xA2",     'o'},
    {"\x81\x96\x97\xA3",     'u'},
    {"\x98",                 'y'},
    {"\x8E\x8F",             'A', all_accents_set},
    {"\x90",                 'E', all_accents_set},
    {"\xA5",                 'N', all_accents_set},
    {"\x99",                 'O', all_accents_set},
    {"\x9A",                 'U', all_accents_set},
};
// clang-format on

/// Reads a glyph up to its end mark, or to the end of a file that lacks it.
std::vector<Figure> parse_glyph(std::string_view strokes, Point origin) {
    std::vector<Figure> figures;
    Figure figure;
    // Takes one pair of bytes at a time; a single byte left at the end is ignored.
    for (; strokes.size() >= sizeof(GlyphPoint); strokes.remove_prefix(sizeof(GlyphPoint))) {
        const GlyphPoint point{static_cast<std::uint8_t>(strokes[0]), static_cast<std::uint8_t>(strokes[1])};
        if (!point.ends_figure()) {
            figure.push_back({static_cast<double>(point.x - origin.x), static_cast<double>(point.y - origin.y)});
            continue;
        }
        // A single point makes neither a line nor a border, so it is dropped. The figure is stored
        // before the test for the glyph's end, or the last one would be lost.
        if (figure.size() >= 2)
            figures.push_back(figure);
        figure.clear();
        if (point.ends_glyph())
            break;
    }
    return figures;
}

// Infinity and not-a-number fail too, since the scales divide and multiply every coordinate.
bool is_positive_number(float value) {
    return std::isfinite(value) && value > 0;
}

} // namespace

std::optional<StrokeFont> StrokeFont::parse(std::string_view file) {
    StrokeFontFile head;
    if (file.size() < sizeof head || file.size() > max_font_file_size)
        return std::nullopt;
    // Copied rather than cast, because the bytes of a string view need not be aligned for the
    // header.
    std::memcpy(&head, file.data(), sizeof head);
    // An area that begins behind the end would make substr throw; one that begins right at the end
    // is merely empty.
    if (head.glyph_area > file.size() || !is_positive_number(head.horizontal_scale) ||
        !is_positive_number(head.vertical_size))
        return std::nullopt;

    StrokeFont font(head, file.substr(head.glyph_area));
    if (font.line_of(VAlign::Top) <= font.line_of(VAlign::Bottom))
        return std::nullopt;
    return font;
}

StrokeFont::StrokeFont(const StrokeFontFile& head, std::string_view glyph_area) : head_(head) {
    const Point origin{head.style == FontStyle::Stroke ? stroke_font_x_bias : 0, line_of(VAlign::Base)};
    // Offsets count from 1, and 0 means no glyph: offset 1 is the first byte of the area. An
    // offset beyond the area leaves the character without figures, though it still keeps its
    // width.
    for (std::size_t code = 1; code < glyphs_.size(); ++code)
        if (const std::size_t offset = head.glyph_offsets[code]; offset != 0 && offset <= glyph_area.size())
            glyphs_[code] = parse_glyph(glyph_area.substr(offset - 1), origin);
}

bool StrokeFont::is_filled() const {
    return head_.style != FontStyle::Stroke && head_.style != FontStyle::Outline;
}

// With a height of 700 and a vertical size of 70, a unit is 10 high; a width factor of 1.3 and a
// horizontal scale of 1 make it 13 wide.
RealPoint StrokeFont::font_unit(const Typesetting& setting) const {
    const double up = setting.height / static_cast<double>(head_.vertical_size);
    return {up * setting.width_factor * head_.horizontal_scale, up};
}

int StrokeFont::width_of(std::uint8_t code) const {
    return code != 0 && head_.glyph_offsets[code] != 0 ? head_.widths[code] : 0;
}

double StrokeFont::advance(std::string_view text, const Typesetting& setting) const {
    int units = 0;
    for (const char character : text)
        units += width_of(static_cast<std::uint8_t>(character));
    // The widths are summed as whole font units and scaled once, so no rounding builds up along
    // the text.
    return units * font_unit(setting).x;
}

double StrokeFont::text_width(std::string_view text, const Typesetting& setting) const {
    return advance(text, setting) + std::abs(setting.shear) * setting.height;
}

// The alignment number counts the half widths to step back: 0, 1 and 2 give none, half and all of
// the width, lean included.
double StrokeFont::start(std::string_view text, const Typesetting& setting) const {
    return -text_width(text, setting) * static_cast<int>(setting.h_align) / 2;
}

// The line that the text is aligned on comes out as 0, and lines below it as negative.
double StrokeFont::level(VAlign line, const Typesetting& setting) const {
    return (line_of(line) - line_of(setting.v_align)) * font_unit(setting).y;
}

/// The letter to draw under a character that is only an accent, else 0.
std::uint8_t StrokeFont::base_letter(std::uint8_t code) const {
    const int set = head_.character_set();
    if (head_.style == FontStyle::Stroke || (set != small_accents_set && set != all_accents_set))
        return 0;
    for (const AccentedLetters& letters : accented_letters)
        if (set >= letters.first_set && letters.codes.find(static_cast<char>(code)) != std::string_view::npos)
            return static_cast<std::uint8_t>(letters.base);
    return 0;
}

void StrokeFont::add_glyph(std::vector<Figure>& figures, std::uint8_t code, double pen,
                           const Typesetting& setting) const {
    const RealPoint unit = font_unit(setting);
    const double base_line = level(VAlign::Base, setting);
    // The figure is copied, as the font's own glyph must stay in font units for the next text.
    for (Figure figure : glyphs_[code]) {
        for (RealPoint& point : figure) {
            // The lean grows from the base line, whatever the alignment: with a shear of 0.5, a
            // point 40 above it moves 20 to the right.
            const double rise = point.y * unit.y;
            point = {pen + point.x * unit.x + rise * setting.shear, base_line + rise};
        }
        figures.push_back(std::move(figure));
    }
}

std::vector<std::vector<Figure>> StrokeFont::glyph_figures(std::string_view text, const Typesetting& setting) const {
    std::vector<std::vector<Figure>> glyphs;
    double pen = start(text, setting);
    for (const char character : text) {
        const auto code = static_cast<std::uint8_t>(character);
        // Every character gets an entry, even an empty one, so the result can be indexed like the
        // text.
        std::vector<Figure>& figures = glyphs.emplace_back();
        add_glyph(figures, code, pen, setting);
        // The letter goes under its accent at the same pen position; only the accent's own width
        // moves the pen.
        if (const std::uint8_t base = base_letter(code))
            add_glyph(figures, base, pen, setting);
        pen += width_of(code) * font_unit(setting).x;
    }
    return glyphs;
}

std::vector<Figure> StrokeFont::figures(std::string_view text, const Typesetting& setting) const {
    std::vector<Figure> figures;
    for (std::vector<Figure>& glyph : glyph_figures(text, setting))
        std::ranges::move(glyph, std::back_inserter(figures));
    return figures;
}

} // namespace nuv::grafwin
