/*
 * Builds the text of report pages: single lines fitted to the paper, and the heading of a page.
 * page_header passes the title and the job header through printed_line, so they get the same
 * cutting, trimming and character replacement as report lines. Nothing is kept between calls;
 * width, flags and page number come from the settings passed in.
 */
#include "grafmenu/shell/output/page_text.hpp"

#include "common/text/strings.hpp"
#include "grafmenu/shell/screen/date_time.hpp"
#include "grafmenu/shell/screen/decorations.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

constexpr int standard_width = 79, greatest_width = 220;

/// The nearest ASCII character for each of the codes 128..255.
constexpr std::string_view transliteration = "CueaaaaceeeiiiAAEaAooouuuOUCLYPfaiounNao?--24!<>OOO|++++++|+++++"
                                             "++++-++++++++-+++++++++++++OOOOOabGpSsmgPPOdiPEO=+><II/=...Rn2o ";
// printed_line indexes the table with code - 128, so codes up to 255 need an entry; code 130 takes
// index 2, an 'e'.
static_assert(transliteration.size() == 128);

int width_of(const OutputPaging& paging) {
    return std::clamp(paging.line_width, standard_width, greatest_width);
}

std::string title_line(const FrontState& settings) {
    const int width = width_of(settings.paging);
    std::string line = str_pad_blank(FrontState::module_title, width);
    const auto put = [&](int column, const std::string& text) { line.replace(column - 1, text.size(), text); };
    if ((settings.print_flags & FrontState::no_date) == 0)
        put(50, date_text());
    if ((settings.print_flags & FrontState::no_time) == 0)
        put(60, time_text());
    // The eight characters end at the right edge: at width 79 they fill columns 72..79.
    put(width - 7, formatted("PAGE %3d", settings.paging.page_number));
    return line;
}

std::string job_header_line(const FrontState& settings) {
    const bool centred = (settings.print_flags & FrontState::centred_job_header) != 0;
    // Half of the width beyond 79 columns: a width of 133 gives (133 - 79) / 2 = 27 blanks, and 79
    // gives none.
    const int indent = centred ? (width_of(settings.paging) - standard_width) / 2 : 0;
    return std::string(indent, ' ') + settings.job_header;
}

} // namespace

std::string printed_line(std::string_view text, const OutputPaging& paging) {
    std::string line = str_pad_blank(text, width_of(paging));
    if (!str_is_blank(line))
        line.resize(str_trim_right(line).size());
    for (char& character : line) {
        const auto code = static_cast<std::uint8_t>(character);
        if (code == 0)
            character = ' ';
        else if (code >= 128 && paging.printer_kind == PrinterKind::Ascii)
            character = transliteration[code - 128];
    }
    return line;
}

std::string page_header(const FrontState& settings) {
    const bool titled = settings.report_style != ReportStyle::Brief;
    std::string header(line_end);
    // A brief report drops the text but not the line ends, so the heading has four line ends in
    // either style.
    for (const std::string& line : {title_line(settings), job_header_line(settings)})
        header.append(titled ? printed_line(line, settings.paging) : "").append(line_end);
    return header.append(line_end);
}

} // namespace nuv::grafmenu
