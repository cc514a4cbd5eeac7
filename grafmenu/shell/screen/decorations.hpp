#pragma once

#include "grafmenu/shell/front_state.hpp"
#include "grafmenu/shell/screen/screen.hpp"

namespace nuv::grafmenu {

/// The main screen's frame, from a row over a height: title and date above a divider, and the last four rows as a
/// box of their own.
void win_menu_frame(Screen& screen, int row, int height, FrameStyle style);

/// The value of a list setting between two blanks, over whatever stood in `width` cells.
void win_list_item(Screen& screen, Place at, int width, std::string_view text);

/// The keys of the text editor, in `edit_keys_hint_width` cells.
void win_edit_keys_hint(Screen& screen, Place at);
inline constexpr int edit_keys_hint_width = 40;

/// " WAIT: " and what is waited for.
void win_wait_line(Screen& screen, Place at, std::string_view text);

/// "header of", the kind of file and its name, and the file's header text on the next row.
void file_header_line(Screen& screen, int row, std::string_view tag, std::string_view name, std::string_view header);

/// The hints that stand on the last row during an entry, by their numbers.
enum class Hint { FileName = 1, VariableByName, ReviewValues, GlobalFileName };

void hint_line_show(Screen& screen, Hint hint);

} // namespace nuv::grafmenu
