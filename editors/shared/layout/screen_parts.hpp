#pragma once

#include "editors/shared/layout/form_row.hpp"
#include "records/shared_record.hpp"

/// What the layout screens of all graph families are made of. Each comment gives the columns that a part takes.
namespace nuv::editors {

/// The character that marks the size fields in headings, and the four cursor keys for a footer.
inline constexpr std::string_view size_mark = "\xE4";
inline constexpr std::string_view arrow_keys = "\x1B\x1A\x18\x19";

/// Lines that are drawn in the source with box characters, in the screen's code page.
MarkupLines drawn_lines(std::initializer_list<std::string_view> lines);

/// A first line in the title colour, with a text at each end.
std::string heading_bar(std::string_view left, std::string_view right, int width = machine::text_columns);

/// A last line in the title colour, with the texts spread evenly. They are no mark-up: "^Q-Quit" shows as it is.
std::string footer_bar(const std::vector<std::string_view>& keys);

/// The line above the title rows that names their columns. 49 columns.
std::string title_ruler();

/// Title 0..10 with its name ("t:", "X:", "Yl:", "Yr:"; in 3D "Y:", "Z:"): text, colour and size. 49 columns.
FormRow title_row(const SharedRecord& record, int index);

/// A labelled setting, for one of the rows beside the titles.
struct SideSetting {
    std::string_view label;
    FormRow slots;
};

/// Where those settings stand, with the ruler above them.
inline constexpr machine::CellRect side_panel{.left = 51, .top = 12, .right = 79, .bottom = 23};

/// The eleven title rows, each with a setting that ends at the right edge of the screen. 80 columns.
std::vector<FormRow> title_rows_beside(const SharedRecord& record, const std::array<SideSetting, title::count>& side);

/// A colour and a size. 4 columns.
FormRow colour_size_slots(u8& colour, u8& size);
FormRow text_style_slots(TextStyle& style);

/// Style, colour and width. 12 columns.
FormRow line_style_slots(LineStyle& style);

/// Symbol, colour and size. 8 columns.
FormRow marker_style_slots(MarkerStyle& style);

/// One of the first 20 patterns, which are all that 3D, icon and matrix graphs offer, and a colour. 10 columns.
FormRow short_fill_slots(u8& pattern, u8& colour);

/// OFF or ON, colour and width. 8 columns.
FormRow border_slots(Border& border);

/// The choice of the installed fonts, bound to `font_index`. 8 slots.
Field font_field(SharedRecord& record);

/// An axis' value format, which reads ` "6.3"` and takes `width` columns. Space switches it to the general format,
/// for which `automatic` stands, and back.
FormRow value_format_slot(AxisStyle& axis, std::string_view automatic, int width);

/// Shows a screen's F9 help until a key is pressed: how settings are changed, then the screen's own 14 lines.
void show_layout_help(FormKit& kit, const MarkupLines& own_lines);

/// The keys of every full screen, for its `on_key`: Ctrl-Q leaves for the graphics menu, F9 calls `help`, and Enter and
/// the right button do nothing. Esc and both buttons are left to the kit, which cancels the form.
bool screen_keys(KeyCode key, const std::function<void()>& help);

} // namespace nuv::editors
