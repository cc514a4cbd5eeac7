#pragma once

#include "grafmenu/shell/front_state.hpp"
#include "platform/machine/code_page.hpp"

#include <string>
#include <string_view>

namespace nuv::grafmenu {

inline constexpr std::string_view line_end = "\r\n";

/// A line as it goes out: cut to the line width, without trailing blanks, in characters that the printer has. An
/// empty line is a full width of blanks.
std::string printed_line(std::string_view text, const OutputPaging& paging);

/// The printer's horizontal line, which also marks a value missing with code 4 wherever numbers are written.
constexpr char horizontal_line(PrinterKind kind) {
    return kind == PrinterKind::CodePage437 ? machine::glyph::horizontal_line : '-';
}

/// What stands at the top of the next page, line ends included.
std::string page_header(const FrontState& settings);

} // namespace nuv::grafmenu
