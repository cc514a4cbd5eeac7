#include "package/fontmaker/font_writer.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace nuv::fontmaker {

namespace {

/// The text layer stretches every font by this; the file's horizontal scale takes it back.
constexpr double text_width_factor = 1.3;
constexpr double largest_coordinate = GlyphPoint::mark - 1;

/// Every font has the same cell, so that a layout holds when the font is changed.
constexpr double cell_bottom = -7;
constexpr double cell_top = 25;

/// How a typeface's lengths become bytes.
struct Grid {
    Vertex scale;
    int x_bias, base_line;

    std::uint8_t x(double length) const { return byte(length * scale.x + x_bias); }
    std::uint8_t y(double length) const { return byte(length * scale.y + base_line); }
    std::uint8_t width(double length) const { return byte(length * scale.x); }

    static std::uint8_t byte(double value) {
        return std::uint8_t(std::clamp(std::round(value), 0.0, largest_coordinate));
    }
};

/// Whole scales keep a stroke font, which was designed on whole numbers, exact. Its x scale is no greater than lets
/// the bias hold what reaches left of the cells.
Grid grid_for(const Typeface& typeface, FontStyle style) {
    Bounds all{{0, cell_bottom}, {0, cell_top}};
    for (const auto& [code, glyph] : typeface) {
        const auto [low, high] = bounds_of(glyph);
        all.low = {std::min(all.low.x, low.x), std::min(all.low.y, low.y)};
        all.high = {std::max({all.high.x, high.x, glyph.advance}), std::max(all.high.y, high.y)};
    }
    const int bias = style == FontStyle::Stroke ? stroke_font_x_bias : 0;
    Vertex scale{(largest_coordinate - bias) / (all.high.x - all.low.x),
                 std::floor((largest_coordinate - 1) / (all.high.y - all.low.y))};
    if (style == FontStyle::Stroke)
        scale.x = std::max(1.0, std::floor(std::min(scale.x, bias / std::max(-all.low.x, 1.0))));
    return {.scale = scale, .x_bias = bias, .base_line = int(std::ceil(-all.low.y * scale.y))};
}

/// A glyph that reaches further left than a byte can say moves right, and its cell grows.
Glyph within_reach(const Glyph& glyph, const Grid& grid) {
    const double excess = std::max(0.0, -bounds_of(glyph).low.x - grid.x_bias / grid.scale.x);
    Glyph moved = transformed(glyph, {1, 1}, {excess, 0});
    moved.advance += excess;
    return moved;
}

std::string glyph_bytes(const Glyph& glyph, const Grid& grid) {
    const std::string end_of_figure{char(GlyphPoint::mark), 0}, end_of_glyph(2, char(GlyphPoint::mark));
    std::string bytes;
    for (const Path& figure : glyph.figures) {
        std::string points;
        for (const Vertex vertex : figure)
            if (const std::string point{char(grid.x(vertex.x)), char(grid.y(vertex.y))}; !points.ends_with(point))
                points += point;
        bytes += points + end_of_figure;
    }
    return bytes + end_of_glyph;
}

} // namespace

std::string font_file(const Typeface& typeface, FontStyle style, double width) {
    const Grid grid = grid_for(typeface, style);
    StrokeFontFile head{
        .style = style,
        .lines = {grid.y(0), grid.y(cap_height / 2), grid.y(cap_height), grid.y(cell_bottom), grid.y(cell_top)},
        .cell_width = grid.width(typeface.at('M').advance),
        .glyph_area = sizeof(StrokeFontFile),
        .horizontal_scale = float(width * grid.scale.y / grid.scale.x / text_width_factor),
        .vertical_size = float(cap_height * grid.scale.y),
    };

    std::string glyph_area;
    for (const auto& [code, designed] : typeface) {
        const Glyph glyph = within_reach(designed, grid);
        head.widths[std::uint8_t(code)] = grid.width(glyph.advance);
        head.glyph_offsets[std::uint8_t(code)] = std::uint16_t(glyph_area.size() + 1);
        glyph_area += glyph_bytes(glyph, grid);
    }
    if (sizeof head + glyph_area.size() > max_font_file_size)
        throw std::runtime_error("too many points for a font file");
    return std::string(reinterpret_cast<const char*>(&head), sizeof head) + glyph_area;
}

} // namespace nuv::fontmaker
