#pragma once

#include "grafmenu/shell/front_state.hpp"

#include <string>
#include <string_view>

namespace nuv::grafmenu {

inline constexpr std::string_view line_end = "\r\n";

/// A line as it goes out: cut to the line width, without trailing blanks, in characters that the printer has. An
/// empty line is a full width of blanks.
std::string printed_line(std::string_view text, const OutputPaging& paging);

/// The characters that reports draw boxes and bars with: four corners, the side junctions, the top and bottom
/// junctions, the crossing, the vertical and horizontal lines, the double line, a square, a triangle and a shade.
struct PrinterGlyphs {
    std::string_view characters;

    /// The horizontal line, which is also the mark of missing values of code 4.
    char horizontal_line() const { return characters[10]; }
};

/// The glyphs that a printer of the kind has.
PrinterGlyphs printer_glyphs(PrinterKind kind);

/// What stands at the top of the next page, line ends included.
std::string page_header(const FrontState& settings);

} // namespace nuv::grafmenu
