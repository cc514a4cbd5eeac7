#pragma once

#include "platform/kit/geometry/path.hpp"

#include <map>

namespace nuv::fontmaker {

using kit::Path;
using kit::Vertex;

/// Typefaces are measured in units of which a capital is this many high, from a base line at y = 0.
constexpr double cap_height = 21;

/// A character's figures, in a cell that runs from x = 0 to `advance`.
struct Glyph {
    double advance = 0;
    std::vector<Path> figures;
};

/// The glyphs by their codes in the font file.
using Typeface = std::map<char, Glyph>;

/// The lower left and upper right corner of a glyph's figures; both (0, 0) for a blank.
struct Bounds {
    Vertex low, high;
};
Bounds bounds_of(const Glyph& glyph);

/// A glyph stretched about the origin, advance included, and then moved.
Glyph transformed(Glyph glyph, Vertex scale, Vertex move = {});

/// One glyph with the figures of both and the greater advance.
Glyph overlaid(Glyph first, const Glyph& second);

} // namespace nuv::fontmaker
