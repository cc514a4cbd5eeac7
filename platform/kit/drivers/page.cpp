#include "platform/kit/drivers/page.hpp"

#include "platform/kit/geometry/clipping.hpp"
#include "platform/machine/files.hpp"
#include "platform/machine/glyphs.hpp"

#include <bit>

namespace nuv::kit {

namespace {

/// Paper counts as having pixels of this many device units, about 400 to the inch.
constexpr int pixel_size = 8;
constexpr int thinnest_line = 16;
constexpr int widest_line = 1024;
/// What a line up to this width has beyond the clip rectangle is not worth cutting off.
constexpr int hairline = 40;

/// Rectangles of dots that together make a glyph: x1, y1 is a lower left corner and x2, y2 an upper right one.
std::vector<Rect> glyph_blocks(machine::Glyph glyph) {
    std::vector<Rect> blocks;
    for (int top = 0; top < machine::glyph_height; ++top) {
        while (glyph[top] != 0) {
            const int left = std::countl_zero(glyph[top]);
            const int width = std::countl_one(std::uint16_t(glyph[top] << left));
            const auto run = std::uint16_t(std::uint16_t(0xFFFFu << (machine::glyph_width - width)) >> left);
            int bottom = top;
            for (; bottom < machine::glyph_height && (glyph[bottom] & run) == run; ++bottom)
                glyph[bottom] ^= run;
            blocks.push_back({left, machine::glyph_height - bottom, left + width, machine::glyph_height - top});
        }
    }
    return blocks;
}

Path outline_of(Rect dots, const Character& character) {
    Path outline = corners_of(dots);
    for (Vertex& corner : outline)
        corner = character.at(corner.x, corner.y);
    return outline;
}

Result failure_of(machine::DosError error, std::string_view output) {
    if (machine::is_port_name(output))
        return Result::PrinterNotReady;
    const bool while_writing = error == machine::DosError::DiskFull || error == machine::DosError::WriteFault;
    return while_writing ? Result::DeviceNotReady : Result::CannotRedirect;
}

} // namespace

machine::Rgb paper_colour(Colour colour) {
    // clang-format off
    constexpr machine::Rgb colours[colour_count] = {
        {255, 255, 255}, // the paper
        {  0,   0,   0}, // black
        {170,   0,   0}, // red
        {  0, 125,   0}, // green
        {  0,   0, 170}, // blue
        {190, 145,   0}, // yellow
        {  0, 130, 140}, // cyan
        {150,   0, 150}, // magenta
        { 85,  85,  85}, // dark grey
        {140, 140, 140}, // light grey
        {235,  60,  60}, // light red
        { 50, 170,  50}, // light green
        { 70,  95, 240}, // light blue
        {150,  80,   0}, // brown
        {  0, 165, 200}, // light cyan
        {220,  65, 220}, // light magenta
    };
    // clang-format on
    return colours[colour];
}

DeviceInfo PageDriver::info() const {
    const int max_x = job_.landscape ? long_side : short_side, max_y = job_.landscape ? short_side : long_side;
    return {.last_column = max_x / pixel_size,
            .last_row = max_y / pixel_size,
            .max_x = max_x,
            .max_y = max_y,
            .colours = job_.monochrome ? 2 : colour_count,
            .min_char_height = smallest_char_height(max_x),
            .min_line_width = thinnest_line,
            .max_line_width = widest_line};
}

void PageDriver::line(const Path& line, Pen pen, Rect clip) {
    if (pen.width <= hairline) {
        for (const Path& stretch : clip_line(line, clip))
            put_line(stretch, pen);
    } else if (lies_within(line, grown(clip, -pen.width / 2))) {
        put_line(line, pen);
    } else {
        for (const Path& area : wide_line_areas(line, pen.width, curve_tolerance))
            put_clipped_area(area, pen.colour, clip);
    }
}

void PageDriver::area(const Path& area, FillStyle fill, Colour background) {
    if (fill.pattern == solid_pattern)
        return put_area(area, fill.colour);
    put_area(area, background);
    put_strokes(pattern_strokes(fill.pattern, area, pattern_stroke_width()), {pattern_stroke_width(), fill.colour});
}

void PageDriver::character(const Character& character, Rect clip) {
    const Path cell = outline_of({0, 0, machine::glyph_width, machine::glyph_height}, character);
    if (lies_within(cell, clip) && put_character(character))
        return;
    for (const Rect block : glyph_blocks(machine::screen_glyph(character.code)))
        put_clipped_area(outline_of(block, character), character.colour, clip);
}

void PageDriver::finish() {
    if (const auto error = machine::replace_file(job_.output, document()); failed(error))
        throw Failure(failure_of(error, job_.output));
}

void PageDriver::put_clipped_area(const Path& area, Colour colour, Rect clip) {
    for (const Path& piece : clip_area(area, clip))
        put_area(piece, colour);
}

} // namespace nuv::kit
