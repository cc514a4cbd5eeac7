/*
 * Paints the display into a picture of colour numbers and writes such a picture as PNG. render()
 * copies a graphics screen as it is, but builds a text screen cell by cell: draw_cell() splits the
 * attribute into colours, fetches the character's bitmap, adds underline and cursor, and sets the
 * pixels. The numbers turn into real colours only in write_png().
 */
#include "package/nuv/display/frame.hpp"

#include "platform/machine/glyphs.hpp"

#include <algorithm>
#include <png.h>

namespace nuv::package {
namespace {

using namespace machine;

struct CellColours {
    std::uint8_t ink, paper;
    bool underlined = false;
};

// The low four bits are the ink and the next three the paper: 0x1E gives ink 14 on paper 1. The
// top bit is left to blinks().
CellColours colours_of(std::uint8_t attribute, bool monochrome) {
    const std::uint8_t ink = attribute & 0x0F;
    const std::uint8_t paper = attribute >> 4 & 0x07;
    if (!monochrome)
        return {ink, paper};

    // A monochrome adapter knows normal, bright, underlined, inverse and hidden.
    constexpr std::uint8_t black = 0, grey = 7, white = 15;
    const int hue = ink & 0x07;
    // Ink without hue is black here: on black (0x00) it hides the text, on grey (0x70) it shows it
    // inverse. Everything else gets black paper, so 0x01 is grey and underlined, and 0x09 white
    // and underlined.
    if (hue == 0 && (paper == black || paper == grey))
        return {black, paper};
    return {.ink = ink > grey ? white : grey, .paper = black, .underlined = hue == 1};
}

void cover_with_cursor(Glyph& glyph, const Display& display) {
    const int scan_lines = display.monochrome ? 14 : 8;
    const int first = display.cursor_shape.start * glyph_height / scan_lines;
    const int end = std::min((display.cursor_shape.end + 1) * glyph_height / scan_lines, glyph_height);
    for (int row = first; row < end; ++row)
        glyph[row] = 0xFFFF;
}

bool blinks(Cell cell) {
    return (cell.attribute & 0x80) != 0;
}

void draw_cell(Frame& frame, const Display& display, CursorPosition place, Blink blink) {
    const Cell cell = display.cells[std::size_t{text_columns} * place.row + place.column];
    const CellColours colours = colours_of(cell.attribute, display.monochrome);

    // While blinking text is off, a space takes its place, so the paper stays, and so does an
    // underline, which is added afterwards.
    Glyph glyph = screen_glyph(blink == Blink::Off && blinks(cell) ? ' ' : cell.character);
    if (colours.underlined)
        glyph[glyph_ascent + 2] = glyph[glyph_ascent + 3] = 0xFFFF;
    if (blink == Blink::On && place == display.cursor)
        cover_with_cursor(glyph, display);

    // The cell's top left pixel. Bit 15 of a glyph row is its leftmost pixel, which is why each
    // row is shifted left by the column and tested against 0x8000.
    auto pixel = frame.pixels.begin() + (place.row * glyph_height * frame.width + place.column * glyph_width);
    for (int row = 0; row < glyph_height; ++row)
        for (int column = 0; column < glyph_width; ++column)
            pixel[row * frame.width + column] = (glyph[row] << column & 0x8000) != 0 ? colours.ink : colours.paper;
}

} // namespace

bool anything_blinks(const Display& display) {
    // A cursor at or below the last shown row is never drawn, so it does not count.
    return !display.graphics && (display.cursor.row < display.rows || std::ranges::any_of(display.cells, blinks));
}

Frame render(const Display& display, Blink blink) {
    if (display.graphics)
        return {graphics_width, graphics_height, {display.pixels.begin(), display.pixels.end()}};

    const int rows = display.rows;
    Frame frame{.width = text_columns * glyph_width, .height = rows * glyph_height};
    frame.pixels.resize(static_cast<std::size_t>(frame.width) * frame.height);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < text_columns; ++column)
            draw_cell(frame, display, {column, row}, blink);
    return frame;
}

bool write_png(const Frame& frame, const std::string& path) {
    std::array<Rgb, 16> palette{};
    for (std::size_t colour = 0; colour < palette.size(); ++colour)
        palette[colour] = screen_colour(static_cast<int>(colour));
    // The pixels serve as indices into the palette and must stay below 16. The row stride of 0
    // passed below tells libpng that rows follow each other without gaps.
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(frame.width),
                    .height = static_cast<png_uint_32>(frame.height),
                    .format = PNG_FORMAT_RGB_COLORMAP,
                    .flags = PNG_IMAGE_FLAG_FAST,
                    .colormap_entries = palette.size()};
    return png_image_write_to_file(&image, path.c_str(), 0, frame.pixels.data(), 0, palette.data()) != 0;
}

} // namespace nuv::package
