#pragma once

#include "package/fontmaker/typeface.hpp"

#include <string>

namespace nuv::fontmaker {

/// Which characters a font holds: those of code page 437, or shapes, arrows, Greek and mathematical signs.
enum class Repertoire { Text, Symbols };

/// The closed contours of a TrueType font's glyphs. Throws when the file cannot be read.
Typeface outline_typeface(const std::string& path, Repertoire repertoire);

/// The glyph with each hole joined to the contour round it by a cut of no width through the ink, so that the holes
/// stay open although each figure is filled by itself.
Glyph with_holes_cut_in(Glyph glyph);

} // namespace nuv::fontmaker
