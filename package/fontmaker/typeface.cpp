/*
 * Measures, stretches and combines glyphs for the code that assembles typefaces. The functions
 * return new values and leave their callers' glyphs alone.
 */
#include "package/fontmaker/typeface.hpp"

#include <algorithm>
#include <cmath>

namespace nuv::fontmaker {

// The search starts from a real point, as starting from (0, 0) would stretch the bounds to the
// origin. The first figure must therefore have a point.
Bounds bounds_of(const Glyph& glyph) {
    if (glyph.figures.empty())
        return {};
    Bounds bounds{glyph.figures[0][0], glyph.figures[0][0]};
    for (const Path& figure : glyph.figures) {
        for (const Vertex v : figure) {
            bounds.low = {std::min(bounds.low.x, v.x), std::min(bounds.low.y, v.y)};
            bounds.high = {std::max(bounds.high.x, v.x), std::max(bounds.high.y, v.y)};
        }
    }
    return bounds;
}

Glyph transformed(Glyph glyph, Vertex scale, Vertex move) {
    // The absolute value keeps the width positive for a mirrored glyph.
    glyph.advance *= std::abs(scale.x);
    for (Path& figure : glyph.figures)
        for (Vertex& v : figure)
            v = Vertex{v.x * scale.x, v.y * scale.y} + move;
    return glyph;
}

Glyph overlaid(Glyph first, const Glyph& second) {
    first.advance = std::max(first.advance, second.advance);
    first.figures.insert(first.figures.end(), second.figures.begin(), second.figures.end());
    return first;
}

} // namespace nuv::fontmaker
