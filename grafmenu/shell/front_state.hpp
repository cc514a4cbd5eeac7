#pragma once

#include "grafmenu/shell/screen/screen.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace nuv::grafmenu {

/// Where reports go. The numbers are those of the settings file.
enum class OutputMode { Off = 1, Disk, Printer };

/// How much a report says. Every style but the first has page headers.
enum class ReportStyle { Brief = 1, Short, Medium, Long };

/// Which characters the printer can print.
enum class PrinterKind { Ascii = 1, CodePage437 };

/// The two characters that end a page, the first in the low byte.
enum class PageEnd { FormFeed = 0x0C0D, LineFeed = 0x0A0D };

/// The size of an output page and the place reached on it.
struct OutputPaging {
    int line_width = 79;
    int current_line = 1;
    int page_number = 1;
    PageEnd page_end = PageEnd::FormFeed;
    PrinterKind printer_kind = PrinterKind::CodePage437;
    int lines_per_page = 60;
};

/// The front end's general state: the user's settings that the console works by, and the names of this module. The
/// settings file fills the settings and stores them again.
struct FrontState {
    /// The title of the main screen and of page headers.
    static constexpr std::string_view module_title = "NUV/3:   G R A P H I C S";
    /// The names of this module in the package, in long and short form.
    static constexpr std::string_view module_words[] = {"NUV/3:  basic   graphics", "graphics", "NUV/3:  GRAPHICS",
                                                        "GRAPHICS"};

    /// The bits of `run_flags`.
    static constexpr int command_run_active = 1, command_run_abandoned = 2;
    /// The bits of `print_flags`.
    static constexpr int no_date = 1, no_time = 2, centred_job_header = 4;

    OutputMode output_mode = OutputMode::Off;
    ReportStyle report_style = ReportStyle::Brief;
    /// Not 0: a playing macro can be interrupted also while a progress box shows.
    int key_option = 0;
    int run_flags = 0;
    int print_flags = 0;
    /// A fatal exit leaves the screen as it is.
    bool fatal_flag = false;
    /// Why the last fatal exit happened.
    int fatal_code = 0;
    /// Three digits: the mouse's movement divisor, the double-click wait, the length of sounds in ninths.
    int pointer_code = 555;
    /// The rows of the front end's screen: 25, or the most that the display has.
    int screen_rows = 25;
    /// The rows of the second screen layout, which the settings file keeps beside the first: 25, or the most that the
    /// display has.
    int second_layout_rows = 25;
    /// The row of the progress bar, which the box stands around: 15 as a rule.
    int progress_row = 15;
    ColourTable colours = default_colours();
    OutputPaging paging;
    /// 0 is the first parallel port.
    int printer_port = 0;
    /// These three are kept without trailing blanks. The directory is empty or ends in a backslash or colon.
    std::string job_header, output_file_name, data_directory;
};

} // namespace nuv::grafmenu
