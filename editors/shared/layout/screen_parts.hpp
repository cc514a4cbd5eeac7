#pragma once

#include "common/forms/form_kit.hpp"
#include "editors/shared/layout/form_row.hpp"
#include "records/shared_record.hpp"

#include <span>

/// What the layout screens of all graph families are made of. Each comment gives the columns that a part takes.
namespace nuv::editors {

/// The four cursor keys, for a footer.
inline constexpr std::string_view arrow_keys = "\x1B\x1A\x18\x19";

/// Lines that are drawn in the source with box characters, in the screen's code page.
FormMarkup drawn_lines(std::initializer_list<std::string_view> lines);

/// A first line in the title colour, with a text at each end.
std::string heading_bar(std::string_view left, std::string_view right, int width = machine::text_columns);

/// A last line in the title colour, with the texts spread evenly. They are no mark-up: "^Q-Quit" shows as it is.
std::string footer_bar(const std::vector<std::string_view>& keys);

/// The heading of a column or of a group of fields.
std::string heading(std::string_view text);

/// The line above the title rows that names their columns, or its end if that is to be narrower.
inline constexpr int title_row_width = 49;
std::string title_ruler(int width = title_row_width);

/// The same for the settings beside them, with the gap between the two. 31 columns.
std::string side_ruler();

/// A labelled setting, for one of the rows beside the titles. Its slots end at the right edge of the screen, so that
/// those of 12 columns stand under each other: a word or a sample, a colour and a size.
struct SideSetting {
    std::string_view label;
    FormRow slots;
};

/// Where those settings stand, with the ruler above them.
inline constexpr machine::CellRect side_panel{.left = 51, .top = 12, .right = 79, .bottom = 23};

/// The eleven titles with their colours and sizes, each with a setting beside it. 80 columns.
std::vector<FormRow> title_rows_beside(const SharedRecord& record, const std::array<SideSetting, title::count>& side);

/// The settings that every family has there.
SideSetting border_setting(Border& border);
SideSetting background_setting(u8& colour);

/// The slots of a setting that is a word alone. 12 columns.
FormRow word_slot(int width, FormField field);

/// A colour and a size. 4 columns.
FormRow colour_size_slots(u8& colour, u8& size);
FormRow text_style_slots(TextStyle& style);
FormRow pen_slots(Pen& pen);

/// Style, colour and width. 12 columns.
FormRow line_style_slots(LineStyle& style);

/// Symbol, colour and size. 12 columns.
FormRow marker_style_slots(MarkerStyle& style);

/// One of the first 20 patterns, which are all that 3D, icon and matrix graphs offer, and a colour. 10 columns.
FormRow short_fill_slots(u8& pattern, u8& colour);

/// The choice of the installed fonts, bound to `font_index`, which gets the font that the field shows at once.
inline constexpr int font_width = 8;
FormField font_field(SharedRecord& record);

/// How an editor shows an axis' general value format, which the renderer chooses for itself. The field then takes
/// every key but those that move on from it, and does nothing with them.
struct GeneralFormat {
    std::string_view word;                ///< what covers the field
    std::span<const KeyCode> moving_keys; ///< go on to the form as in any other field
    KeyCallback screen_keys = {};         ///< the screen's own keys, which come before the field's when given
};

/// An axis' value format, which reads ` "6.3"` and takes `width` columns. Space switches it to the general format and
/// back.
FormRow value_format_slot(AxisStyle& axis, const GeneralFormat& general, int width);

/// Shows a screen's F9 help until a key is pressed: how settings are changed, then the screen's own 14 lines.
void show_layout_help(FormKit& kit, const FormMarkup& own_lines, int top_row = 3);

/// The keys of every full screen, for its `on_key`: Ctrl-Q leaves for the graphics menu, F9 calls `help`, and Enter and
/// the right button do nothing. Esc and both buttons are left to the kit, which cancels the form.
bool screen_keys(KeyCode key, const std::function<void()>& help);

} // namespace nuv::editors
