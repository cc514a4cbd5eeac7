/*
 * Draws the fixed pieces of the front end's screens: the main frame, list values, key hints, wait
 * lines and file headers. Each function writes straight to the screen it is given and keeps
 * nothing between calls. Where one text follows another, the place that the first write returns is
 * where the second begins.
 */
#include "grafmenu/shell/screen/decorations.hpp"

#include "common/text/strings.hpp"
#include "grafmenu/shell/screen/date_time.hpp"

#include <array>

namespace nuv::grafmenu {
namespace {

/// A frame with a divider below its first `top_part` rows, and its last `bottom_part` rows as a box of their own.
void win_frame_divided(Screen& screen, Area area, int top_part, int bottom_part, FrameStyle style) {
    // For row 1, height 25 and parts of 2 and 4 rows, the upper frame takes rows 1 to 21, the
    // divider row 3 and the lower box rows 22 to 25.
    screen.frame({area.row, area.column, area.width, area.height - bottom_part}, style);
    screen.hline_ends({area.row + top_part, area.column}, area.width, style);
    screen.frame({area.last_row() - bottom_part + 1, area.column, area.width, bottom_part}, style);
}

} // namespace

void win_menu_frame(Screen& screen, int row, int height, FrameStyle style) {
    constexpr int title_rows = 2, lower_rows = 4;
    screen.write({row + 1, 3}, FrontState::module_title);
    // Date, two blanks and time make 18 characters, which end in column 75, inside the frame.
    screen.write({row + 1, 58}, date_text() + "  " + time_text());
    win_frame_divided(screen, {row, 1, screen_columns, height}, title_rows, lower_rows, style);
}

void win_list_item(Screen& screen, Place at, int width, std::string_view text) {
    // Without this a shorter value would leave the end of a longer one standing.
    screen.blank_row(at, width);
    screen.write(at, " " + std::string(text) + " ", Ink::Item);
}

void win_edit_keys_hint(Screen& screen, Place at) {
    // The blank behind 1B also ends the escape; an E right after it would be read as another hex
    // digit.
    constexpr std::string_view hint = " \x1B E H \x1A   <Ctrl><Bksp>  <esc>  <cr>-OK ";
    static_assert(hint.size() == edit_keys_hint_width);
    screen.write(at, hint, Ink::Prompt);
}

void win_wait_line(Screen& screen, Place at, std::string_view text) {
    screen.write(screen.write(at, " WAIT: ", Ink::Prompt), text, Ink::Prompt);
}

void file_header_line(Screen& screen, int row, std::string_view tag, std::string_view name, std::string_view header) {
    screen.clear_rect({row, 1, screen_columns, 2});
    // The padded tag lets names start in the same column for tags of up to eight characters.
    const Place name_at = screen.write({row, 2}, "header of " + str_pad_blank(tag, 8) + " ");
    screen.write(name_at, " " + std::string(str_trim(name)) + " ", Ink::Prompt);
    screen.write({row + 1, 2}, header, Ink::Item);
}

void hint_line_show(Screen& screen, Hint hint) {
    using HintLines = std::array<std::string_view, static_cast<std::size_t>(Hint::GlobalFileName)>;
    constexpr HintLines hint_lines = {
        " Enter (global) file name (or press <F1> to select file)",
        " Use F10 key to select variable by its name",
        " Use F1 key to review ALL values of that variable",
        " Type global file name and use F1 key to select file",
    };
    // The array is sized by the last hint, so a hint added without its text leaves the last entry
    // empty and stops the build here.
    static_assert(!hint_lines.back().empty());
    constexpr std::size_t shown = 59;
    // Hints count from 1: FileName takes entry 0.
    const std::string_view text = hint_lines[static_cast<std::size_t>(hint) - 1];
    screen.write_field({screen.rows(), 1}, text.substr(0, shown), screen_columns, Ink::HotkeyInverse);
}

} // namespace nuv::grafmenu
