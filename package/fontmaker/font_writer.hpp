#pragma once

#include "package/fontmaker/typeface.hpp"
#include "records/font_file.hpp"

#include <string>

namespace nuv::fontmaker {

/// The bytes of a font file, as finely as its byte coordinates allow. Letters come out `width` times as wide as they
/// were designed. Throws when the file would be too large.
std::string font_file(const Typeface& typeface, FontStyle style, double width);

} // namespace nuv::fontmaker
