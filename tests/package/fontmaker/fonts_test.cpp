/*
 * Reads the stroke font files and checks the glyphs in them: that needed characters exist, that
 * filled letters keep their holes, and that one letter has its designed proportions. Font loads a
 * file and splits a glyph into figures, and strokes_crossed fills these figures to count the ink
 * along a level line. Each test first creates a TestMachine, which has to exist before a font is
 * read from the N: drive.
 */
#include "common/devices/font_table.hpp"
#include "common/files/byte_stream.hpp"
#include "platform/machine/files.hpp"
#include "records/font_file.hpp"
#include "tests/support/test_machine.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace nuv {
namespace {

using Figure = std::vector<GlyphPoint>;

struct Font {
    // Must stay declared before head, which is read from these bytes during construction.
    std::string bytes;
    StrokeFontFile head;

    explicit Font(std::string_view name)
        : bytes(*machine::read_file("N:\\FONT\\" + std::string(name))), head(ByteReader(bytes).read<StrokeFontFile>()) {
    }

    std::vector<Figure> figures(char code) const {
        // The cast keeps codes above 127 from becoming negative indexes where char is signed.
        const int offset = head.glyph_offsets[u8(code)];
        if (offset == 0)
            return {};
        ByteReader reader(bytes);
        // Offsets count from 1, since 0 means that there is no glyph: offset 1 is the first byte
        // of the glyph area.
        reader.skip(head.glyph_area + offset - 1);
        std::vector<Figure> figures(1);
        for (auto point = reader.read<GlyphPoint>(); !point.ends_glyph(); reader.read(point)) {
            if (point.ends_figure())
                figures.emplace_back();
            else
                figures.back().push_back(point);
        }
        // Drops figures with fewer than two points, which draw nothing, among them the empty one
        // left when a glyph ends right after a figure. A blank therefore has no figures even
        // though it has a glyph.
        std::erase_if(figures, [](const Figure& figure) { return figure.size() < 2; });
        return figures;
    }
};

/// How often a level line through a glyph enters ink, when each figure is filled by itself.
int strokes_crossed(const std::vector<Figure>& figures, double y) {
    const auto is_inked = [&](double x) {
        return std::any_of(figures.begin(), figures.end(), [&](const Figure& figure) {
            bool inside = false;
            for (std::size_t i = 0; i < figure.size(); ++i) {
                const GlyphPoint a = figure[i], b = figure[(i + 1) % figure.size()];
                // Even-odd rule: each edge that crosses the level to the right of x flips the
                // state. The first condition also guards the division, because ends on different
                // sides of the level cannot have the same y.
                inside ^= (a.y < y) != (b.y < y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            }
            return inside;
        });
    };
    int entries = 0;
    // Compares samples one unit apart and counts only changes from blank to ink. The fractions
    // keep the samples off whole coordinates.
    for (int x = 0; x < 255; ++x)
        entries += is_inked(x + 0.3) && !is_inked(x - 0.7);
    return entries;
}

TEST(Fonts, EveryFontHasTheCharactersThatGraphsUse) {
    const test::TestMachine machine;
    // These four come first so that substr(4) can leave them out for the symbol fonts.
    std::string wanted = "\xEE\xF1\xF3\xAB";
    for (int code = '!'; code <= 0xA5; ++code)
        if (code != 0x7F && code != 0x9E) // the serif faces have no peseta sign
            wanted += char(code);
    for (const FontTableRow& row : std::span(font_table).subspan(1)) {
        const Font font(row.file_name);
        const bool is_text_font = !row.display_name.starts_with("SYMB");
        for (const char code : is_text_font ? wanted : wanted.substr(4))
            EXPECT_FALSE(font.figures(code).empty()) << row.display_name << ' ' << int(u8(code));
        EXPECT_NE(font.head.glyph_offsets[' '].get(), 0) << "a blank without a glyph would not advance";
        EXPECT_EQ(font.head.vertical_size.get(), font.head.lines[2] - font.head.lines[0]);
    }
}

TEST(Fonts, FilledLettersKeepTheirHoles) {
    const test::TestMachine machine;
    for (const auto name : {"PSSFM02.F91", "PSSBM02.F91", "PSEBM03.F91", "PSEBM02.F91", "PSEFT02.F91"}) {
        const Font font(name);
        const auto height = [&](double share) { return font.head.lines[0] + share * font.head.vertical_size; };
        // At half height an O has a left and a right stroke, hence 2; with its hole filled in it
        // would give 1. The 8 is cut once through each of its two holes.
        EXPECT_EQ(strokes_crossed(font.figures('O'), height(0.5)), 2) << name;
        EXPECT_EQ(strokes_crossed(font.figures('8'), height(0.25)), 2) << name;
        EXPECT_EQ(strokes_crossed(font.figures('8'), height(0.75)), 2) << name;
    }
}

TEST(Fonts, LettersHaveTheirDesignedProportionsUnderTheTextLayersWidthFactor) {
    const test::TestMachine machine;
    // Hershey's simplex H: 21 high, with stems at 4 and 18 in a cell of 22.
    const Font font("VSMRN02.F91");
    // Turns font units into Hershey units: the full height becomes 21, and widths are also
    // multiplied by the text layer's factor of 1.3.
    const double unit = 1.3 * font.head.horizontal_scale * 21 / font.head.vertical_size;
    const auto figures = font.figures('H');
    EXPECT_NEAR(font.head.widths['H'] * unit, 22, 0.01);
    // Points are stored with a bias added to x, while the widths above carry none.
    EXPECT_NEAR((figures.at(0)[0].x - stroke_font_x_bias) * unit, 4, 0.01);
    EXPECT_NEAR((figures.at(1)[0].x - stroke_font_x_bias) * unit, 18, 0.01);
    EXPECT_EQ(figures[0][0].y, font.head.lines[2]);
    EXPECT_EQ(figures[0][1].y, font.head.lines[0]);
}

} // namespace
} // namespace nuv
