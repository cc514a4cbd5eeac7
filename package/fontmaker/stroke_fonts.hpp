#pragma once

#include "package/fontmaker/typeface.hpp"

#include <string>

namespace nuv::fontmaker {

/// A Hershey font with the letters and signs of code page 437 added. Its Greek comes from a second font.
/// Throws when a file cannot be read.
Typeface stroke_typeface(const std::string& folder, std::string_view latin_name, std::string_view greek_name);

} // namespace nuv::fontmaker
