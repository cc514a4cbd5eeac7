/*
 * Draws on a buffer with one byte to a pixel, either the screen's or that of the raster in
 * target_. The drawing methods turn device units into pixel numbers, work out runs of pixels and
 * write them through a surface from target(), which cuts them to the clip. Rows are counted
 * upwards in this code but stored from the top, and Pixels::run() is where the one becomes the
 * other. Copying, saving and restoring use the same windows, so parts outside a buffer drop out
 * without a check of their own.
 */
#include "platform/kit/drivers/display.hpp"

#include "codes/graph_colours.hpp"
#include "platform/machine/glyphs.hpp"
#include "platform/machine/screen.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nuv::kit {

// In this file a `Point` or `Rect` named for pixels counts columns and rows from the screen's lower left.

namespace {

constexpr double pixel_size = (long_side + 1.0) / machine::graphics_width;
constexpr Rect whole_screen{0, 0, long_side, short_side};
constexpr int widest_line = 1024;

std::uint8_t pixel_value(Colour colour) {
    // A colour outside the table is drawn as colour 1.
    return text_colours[colour >= 0 && colour < colour_count ? colour : 1];
}

Point pixel_at(Vertex place) {
    constexpr double per_unit = machine::graphics_width / (long_side + 1.0); // exact, unlike its inverse
    // Floor and not a plain cast, which rounds towards 0: a place at -0.5 belongs to pixel -1, off
    // the screen, and must not land in column 0.
    return {int(std::floor(place.x * per_unit)), int(std::floor(place.y * per_unit))};
}

Rect pixels_of(Rect rect) {
    // Both corner pixels belong to the result, so a width in pixels is x2 - x1 + 1.
    const Point low = pixel_at(to_vertex({rect.x1, rect.y1})), high = pixel_at(to_vertex({rect.x2, rect.y2}));
    return {low.x, low.y, high.x, high.y};
}

/// What two ordered rectangles share; x1 > x2 or y1 > y2 when that is nothing.
Rect overlap(Rect a, Rect b) {
    return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

bool is_empty(Rect rect) {
    return rect.x1 > rect.x2 || rect.y1 > rect.y2;
}

/// A path with each vertex moved to its pixel's number, plus an offset.
Path snapped(Path path, double offset = 0) {
    for (Vertex& vertex : path)
        vertex = to_vertex(pixel_at(vertex)) + Vertex{offset, offset};
    return path;
}

/// Calls `plot(x, y)` for the pixels between two, which are the same in either direction.
void trace(Point from, Point to, auto plot) {
    // After this exchange x never decreases, so only y needs a direction.
    if (std::pair(from.x, from.y) > std::pair(to.x, to.y))
        std::swap(from, to);
    const int dx = to.x - from.x, dy = std::abs(to.y - from.y), up = to.y < from.y ? -1 : 1;
    // Plotting happens before the comparison, so both ends are drawn and a single point is drawn
    // once. From (0, 0) to (2, 1) the pixels are (0, 0), (1, 0) and (2, 1).
    for (int error = dx - dy; plot(from.x, from.y), from != to;) {
        const int doubled = 2 * error;
        if (doubled > -dy) {
            error -= dy;
            ++from.x;
        }
        if (doubled < dx) {
            error += dx;
            from.y += up;
        }
    }
}

/// Calls `paint(y, first x, last x)` for the runs of pixels whose middles lie in an area that is given in pixels.
void scan(const Path& area, auto paint) {
    const Interval range = vertical_range(area);
    std::vector<double> crossings;
    for (int y = int(std::ceil(range.low)); y < range.high; ++y) {
        find_crossings(area, y, crossings);
        // Two crossings bound a run, whose right end is left out: 2.0 and 5.0 give pixels 2 to 4,
        // 2.5 and 5.5 give 3 to 5.
        for (std::size_t i = 1; i < crossings.size(); i += 2)
            paint(y, int(std::ceil(crossings[i - 1])), int(std::ceil(crossings[i])) - 1);
    }
}

void copy_row(std::span<const std::uint8_t> from, std::span<std::uint8_t> to, const CopyOptions& options) {
    const bool replace = options.mode == WritingMode::Replace;
    if (replace && !options.transparent) { // the whole screen goes this way at each blink of a cursor
        std::copy(from.begin(), from.end(), to.begin());
        return;
    }
    // No pixel has the value -1, so without a transparent colour nothing is skipped.
    const int skipped = options.transparent ? pixel_value(*options.transparent) : -1;
    // In the modes other than Replace the source serves as a stencil: its pixels that are not
    // transparent all become this one value.
    const std::uint8_t forced = pixel_value(options.mode == WritingMode::AllOnes ? colour_count - 1 : 0);
    for (std::size_t i = 0; i < from.size(); ++i)
        if (from[i] != skipped)
            to[i] = replace ? from[i] : forced;
}

/// The pixels of the screen or of a raster, top row first, of which only a window is touched.
template <class Byte>
class Pixels {
public:
    Pixels(std::span<Byte> bytes, Rect area, Rect clip = whole_screen)
        : bytes_(bytes), extent_(pixels_of(area)), window_(overlap(extent_, pixels_of(clip))) {
        // An empty raster has the area {}, which still counts as one pixel. Setting x1 above x2
        // empties the window, so that run() never reaches into the missing bytes.
        if (bytes.empty())
            window_ = {.x1 = 1};
    }

    Rect window() const { return window_; }

    /// The part of a run that lies in the window.
    std::span<Byte> run(int y, int first, int last) const {
        first = std::max(first, window_.x1);
        last = std::min(last, window_.x2);
        if (y < window_.y1 || y > window_.y2 || first > last)
            return {};
        // The top row has index 0. In an extent of 10 by 5 pixels from (0, 0), column 2 of row 3
        // is at (4 - 3) * 10 + 2 = 12.
        const int start = (extent_.y2 - y) * (extent_.x2 - extent_.x1 + 1) + first - extent_.x1;
        return bytes_.subspan(std::size_t(start), std::size_t(last - first) + 1);
    }

    void fill(int y, int first, int last, std::uint8_t value) const {
        const auto pixels = run(y, first, last);
        std::fill(pixels.begin(), pixels.end(), value);
    }

private:
    std::span<Byte> bytes_;
    Rect extent_, window_;
};

using Source = Pixels<const std::uint8_t>;
using Destination = Pixels<std::uint8_t>;

/// Copies the source's window, moved by a number of pixels.
void copy_pixels(const Source& source, const Destination& destination, Point move, const CopyOptions& options = {}) {
    const Rect from = source.window();
    // Cutting the moved source to the destination's window gives both runs of a row the same
    // length, which copy_row() depends on.
    const Rect to =
        overlap(destination.window(), {from.x1 + move.x, from.y1 + move.y, from.x2 + move.x, from.y2 + move.y});
    for (int y = to.y1; y <= to.y2; ++y)
        copy_row(source.run(y - move.y, to.x1 - move.x, to.x2 - move.x), destination.run(y, to.x1, to.x2), options);
}

} // namespace

class DisplayDriver::Surface : public Destination {
    using Destination::Destination;
};

Vertex pixel_centre(Vertex place) {
    // Adds half a pixel to the whole pixel number and only then returns to device units.
    return (to_vertex(pixel_at(place)) + Vertex{0.5, 0.5}) * pixel_size;
}

Raster::Raster(Rect area, Colour colour) : area_(overlap(ordered(area), whole_screen)) {
    // An area entirely off the screen leaves a raster without pixels, and copying from it does
    // nothing.
    if (is_empty(area_)) {
        area_ = {};
        return;
    }
    const Rect pixels = pixels_of(area_);
    pixels_.assign((std::size_t(pixels.x2 - pixels.x1) + 1) * (std::size_t(pixels.y2 - pixels.y1) + 1),
                   pixel_value(colour));
}

DisplayDriver::DisplayDriver() {
    // The pixels are cleared before the mode changes, so that graphics start on an empty picture.
    clear(0);
    machine::set_graphics_mode(true);
}

DisplayDriver::~DisplayDriver() {
    finish();
}

DeviceInfo DisplayDriver::info() const {
    return {.last_column = machine::graphics_width - 1,
            .last_row = machine::graphics_height - 1,
            .max_x = long_side,
            .max_y = short_side,
            .colours = colour_count,
            .min_char_height = smallest_char_height(long_side),
            .min_line_width = int(pixel_size),
            .max_line_width = widest_line};
}

void DisplayDriver::clear(Colour background) {
    // This fills the whole buffer and knows no clip.
    const auto pixels = target_ ? std::span(target_->pixels_) : machine::graphics_pixels();
    std::fill(pixels.begin(), pixels.end(), pixel_value(background));
}

void DisplayDriver::line(const Path& line, Pen pen, Rect clip) {
    const Surface surface = target(clip);
    const std::uint8_t value = pixel_value(pen.colour);
    const long width = std::lround(pen.width / pixel_size);
    if (width <= 1) {
        for (std::size_t i = 1; i < line.size(); ++i)
            trace(pixel_at(line[i - 1]), pixel_at(line[i]), [&](int x, int y) { surface.fill(y, x, x, value); });
        return;
    }
    // A line of even width runs between pixels, so that it has that width everywhere.
    const Path middle = snapped(line, width % 2 == 0 ? 0.5 : 0);
    // The path is already in pixels, so the width and the tolerance have to be in pixels too.
    for (const Path& area : wide_line_areas(middle, double(width), curve_tolerance / pixel_size))
        scan(area, [&](int y, int first, int last) { surface.fill(y, first, last, value); });
}

void DisplayDriver::area(const Path& area, FillStyle fill, Colour background) {
    const Surface surface = target(whole_screen);
    const std::uint8_t ink = pixel_value(fill.colour), gap = pixel_value(background);
    const Tile* pattern = fill.pattern == solid_pattern ? nullptr : &tile(fill.pattern);
    const auto paint = [&](int y, int first, int last) {
        if (!pattern)
            return surface.fill(y, first, last, ink);
        // run() cuts the run at the window's left edge, so x has to start there as well, or the
        // pattern would slide. Counting from the screen's corner makes the patterns of
        // neighbouring areas join.
        int x = std::max(first, surface.window().x1);
        for (std::uint8_t& pixel : surface.run(y, first, last))
            pixel = (*pattern)[y % pattern_period][x++ % pattern_period] ? ink : gap;
    };

    // The pixels under the edges belong to the area, as those under its corners belong to a rectangle.
    const Path outline = snapped(area);
    scan(outline, paint);
    // Starting from the last vertex draws the edge that closes the outline. The area must have at
    // least one vertex.
    Vertex from = outline.back();
    for (const Vertex to : outline)
        trace(to_point(std::exchange(from, to)), to_point(to), [&](int x, int y) { paint(y, x, x); });
}

void DisplayDriver::character(const Character& character, Rect clip) {
    const Surface surface = target(clip);
    const std::uint8_t value = pixel_value(character.colour);
    // A dot covers a square of this many pixels, at least one, so that small text does not vanish.
    const int scale = std::max(1, int(std::lround(character.dot / pixel_size)));
    const Point origin = pixel_at(to_vertex(character.origin)), along = character.along;
    const machine::Glyph& glyph = machine::screen_glyph(character.code);
    for (int up = 0; up < machine::glyph_height * scale; ++up) {
        // The glyph's first row is its top while up counts from the bottom, so up 0 takes the last
        // row.
        const unsigned row = glyph[machine::glyph_height - 1 - up / scale];
        for (int right = 0; row != 0 && right < machine::glyph_width * scale; ++right) {
            // The upward direction is along turned a quarter to the left. For along (1, 0) a dot
            // moves by (right, up); for (0, 1) it moves by (-up, right), and the text climbs.
            const int x = origin.x + along.x * right - along.y * up, y = origin.y + along.y * right + along.x * up;
            if (row >> (machine::glyph_width - 1 - right / scale) & 1)
                surface.fill(y, x, x, value);
        }
    }
}

void DisplayDriver::finish() {
    machine::set_graphics_mode(false);
}

void DisplayDriver::copy(const Raster* source, Rect from, Point to, const CopyOptions& options, Rect clip) {
    // Within one buffer a row could be overwritten before it is read, so a snapshot is copied
    // instead. The second call gets a different source and does not come back here. A null source
    // means the screen, as a null target_ does.
    if (source == target_) { // the two parts may overlap
        const Raster snapshot = source ? *source : save(from);
        return copy(&snapshot, from, to, options, clip);
    }
    const Point corner = pixel_at(to_vertex({from.x1, from.y1})), place = pixel_at(to_vertex(to));
    const Source pixels =
        source ? Source(source->pixels_, source->area_, from) : Source(machine::graphics_pixels(), whole_screen, from);
    // A raster keeps its place in screen coordinates, so a single distance serves for both kinds
    // of source.
    copy_pixels(pixels, target(clip), {place.x - corner.x, place.y - corner.y}, options);
}

Raster DisplayDriver::save(Rect area) {
    Raster raster(area, 0);
    // Reads the screen even while target_ is a raster. The pixels keep their place, since the move
    // is zero.
    copy_pixels({machine::graphics_pixels(), whole_screen}, {raster.pixels_, raster.area_}, {});
    return raster;
}

void DisplayDriver::restore(const Raster& raster) {
    // The raster goes back to the place it was taken from, on the screen and not on target_.
    copy_pixels({raster.pixels_, raster.area_}, {machine::graphics_pixels(), whole_screen}, {});
}

DisplayDriver::Surface DisplayDriver::target(Rect clip) {
    return target_ ? Surface(target_->pixels_, target_->area_, clip)
                   : Surface(machine::graphics_pixels(), whole_screen, clip);
}

const DisplayDriver::Tile& DisplayDriver::tile(int pattern) {
    // A tile is worked out when its pattern is first used and then kept, so later areas only look
    // it up.
    const auto [entry, is_new] = tiles_.try_emplace(pattern);
    if (is_new)
        for (int y = 0; y < pattern_period; ++y)
            for (int x = 0; x < pattern_period; ++x)
                entry->second[y][x] = pattern_has_ink(pattern, {x, y});
    return entry->second;
}

} // namespace nuv::kit
