// screenfont FONT OUTPUT: writes the 256 glyphs of a 16 x 32 bitmap font as the rows of a C++ table.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>

namespace {

constexpr int glyph_height = 32;
using Glyph = std::array<std::uint16_t, glyph_height>;

/// The two signs that the font lacks: a bullet and a pair of quavers.
std::optional<Glyph> own_glyph(unsigned code) {
    Glyph glyph{};
    const auto paint = [&](int first_row, int last_row, std::uint16_t pixels) {
        for (int row = first_row; row <= last_row; ++row)
            glyph[row] |= pixels;
    };
    if (code == 0x07) {
        // Each call covers fewer rows with more columns and the bits are merged, which rounds the
        // bullet: row 12 is 4 pixels wide, row 13 is 6 and rows 14 to 17 are 8.
        paint(12, 19, 0b0000'0011'1100'0000);
        paint(13, 18, 0b0000'0111'1110'0000);
        paint(14, 17, 0b0000'1111'1111'0000);
    } else if (code == 0x0E) {
        paint(6, 9, 0b0000'1111'1111'1100);
        paint(6, 24, 0b0000'1100'0000'1100);
        paint(22, 24, 0b0111'1100'0111'1100);
        paint(21, 25, 0b0011'1000'0011'1000);
    } else {
        return std::nullopt;
    }
    return glyph;
}

std::optional<Glyph> font_glyph(FT_Face face, unsigned code) {
    if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        return std::nullopt;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // Two bytes are read from each row below, so a glyph of another size has to be refused.
    if (bitmap.width != 16 || bitmap.rows != glyph_height)
        return std::nullopt;
    Glyph glyph{};
    const unsigned char* row = bitmap.buffer;
    for (std::uint16_t& pixels : glyph) {
        // The monochrome bitmap packs eight pixels to a byte, the leftmost in the highest bit:
        // 0x03 and 0xC0 become 0x03C0.
        pixels = static_cast<std::uint16_t>(row[0] << 8 | row[1]);
        // The pitch is the distance between rows in bytes, which may exceed the two that hold
        // pixels.
        row += bitmap.pitch;
    }
    return glyph;
}

bool write_table(FT_Face face, std::ostream& out) {
    for (unsigned code = 0; code < 256; ++code) {
        auto glyph = code == 0 ? Glyph{} : own_glyph(code);
        if (!glyph)
            glyph = font_glyph(face, code);
        if (!glyph)
            return false;
        out << "{{";
        for (const std::uint16_t pixels : *glyph)
            out << pixels << ',';
        out << "}},\n";
    }
    // An output that could not be opened shows up here too, since its stream stays in the failed
    // state.
    return out.flush().good();
}

} // namespace

int main(int argc, char** argv) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Each test relies on those before it: charmaps[0] is touched only when the count is above 0.
    // FT_Select_Size takes the font's first bitmap size and fails for a font without one.
    bool done = argc == 3 && FT_Init_FreeType(&library) == 0 && FT_New_Face(library, argv[1], 0, &face) == 0 &&
                face->num_charmaps > 0 && FT_Set_Charmap(face, face->charmaps[0]) == 0 && FT_Select_Size(face, 0) == 0;
    if (done) {
        std::ofstream out(argv[2]);
        done = write_table(face, out);
    }
    // This releases the face as well.
    FT_Done_FreeType(library);
    if (!done)
        std::cerr << "usage: screenfont FONT OUTPUT, with a bitmap font of 16 x 32 in code page 437\n";
    return done ? 0 : 1;
}
