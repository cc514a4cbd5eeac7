/*
 * Builds the parts that the editors' layout screens share: bars, rulers, the rows of titles with a
 * setting beside each, groups of slots, the help box and the common keys. The slot builders return
 * FormRow pieces, which title_rows_beside sets at the right edge of the screen. The font and value
 * format fields hold references to the record and axis passed in, so those must outlive the form.
 * Calling font_field can already change the record.
 */
#include "editors/shared/layout/screen_parts.hpp"

#include "common/dialogs/popups.hpp"
#include "common/graph/fatal_error.hpp"
#include "common/text/strings.hpp"
#include "editors/shared/forms/list_fields.hpp"
#include "editors/shared/forms/number_fields.hpp"
#include "platform/machine/code_page.hpp"
#include "platform/machine/memory.hpp"

namespace nuv::editors {

namespace {

constexpr int title_end_column = 44;
constexpr int side_slots_width = 12;
// Reads " 6.3" in the slots "__._".
constexpr u8 usual_value_format = 63;

std::string in_title_colour(std::string_view text) {
    return "^c[l]" + markup_quote(text) + "^c[t]";
}

// The tests rely on title positions that rise from the plain titles through the x and left y axes
// to the right y axis; in 3D the last two groups are Y and Z.
std::string title_name(GraphKind kind, int index) {
    const bool in_3d = kind == GraphKind::Graph3D;
    if (index < title::x_axis)
        return "t:";
    if (index < title::left_y_axis)
        return "X:";
    if (index < title::right_y_axis)
        return in_3d ? "Y:" : "Yl:";
    return in_3d ? "Z:" : "Yr:";
}

FormRow title_row(const SharedRecord& record, int index) {
    TitleItem& item = deref(record.title_items.at(static_cast<std::size_t>(index)));
    const std::string name = title_name(record.graph_kind, index);
    // Name, blank and slot together fill title_end_column: "Yl:" leaves 44 - 1 - 3 = 40 columns,
    // so the styles line up below each other.
    const int width = title_end_column - 1 - static_cast<int>(name.size());
    return name + " " + slot(width, scrolling_text_field(item.text)) + " " + text_style_slots(item.style);
}

/// The row of the font list for a font: the first row whose font is not below it, or else the last row. A font before
/// the kit's last ones that lands on one of them (above 16) gets the row before.
int font_entry_of_number(const DeviceSetupState& setup, int font_index) {
    const int number = std::clamp(font_index + 1, 0, DeviceSetupState::max_fonts - 1); // counted from 1
    if (number < 1)
        return 0;
    const int last_row = std::max(std::min<int>(setup.font_count, DeviceSetupState::max_fonts) - 1, 0);
    // The scan expects ascending font indexes: with rows 0, 2 and 5, index 3 stops at row 2, whose
    // font is 5.
    int row = 0;
    while (row < last_row && setup.font_indexes[row] < number - 1)
        ++row;
    // With rows 0, 2 and 17, index 5 would land on 17 and so goes back to row 1.
    if (number < 18 && setup.font_indexes[row] > 16 && row > 0)
        --row;
    return row;
}

/// The switch of a value format. It is kept apart from the number, which is 0 for a moment while "05" is typed.
struct FormatSwitch {
    bool on;
    u8 format; ///< What switching on brings back.

    // True means that the key is used up. Space saves a non-zero value and stores 0, or brings the
    // saved one back: 63, 0, 63. While the format is on, other keys go on to the number; while it
    // is off, only the moving keys do, and the rest go to general.screen_keys.
    bool take_key(Form& form, KeyCode key, u8& value, const GeneralFormat& general) {
        if (key == key::space) {
            if (on && value != 0)
                format = value;
            on = !on;
            value = on ? format : 0;
            form.value_changed();
            return true;
        }
        if (on || std::ranges::find(general.moving_keys, key) != general.moving_keys.end())
            return false;
        if (general.screen_keys)
            general.screen_keys(form, key);
        return true;
    }
};

} // namespace

FormMarkup drawn_lines(std::initializer_list<std::string_view> lines) {
    FormMarkup converted;
    for (const std::string_view line : lines)
        converted.push_back(machine::from_utf8(line));
    return converted;
}

std::string heading_bar(std::string_view left, std::string_view right, int width) {
    // The 2 is for the blanks at the ends: with width 80 and 10 characters on the right, the left
    // gets 68.
    const int left_width = width - static_cast<int>(right.size()) - 2;
    return in_title_colour(" " + str_pad_blank(left, left_width) + std::string(right) + " ");
}

std::string footer_bar(const std::vector<std::string_view>& keys) {
    int spare = machine::text_columns - 2;
    for (const std::string_view text : keys)
        spare -= static_cast<int>(text.size());
    std::string line = " ";
    int gaps = static_cast<int>(keys.size()) - 1;
    for (const std::string_view text : keys) {
        // Dividing by the gaps still left passes the remainder on: 10 spare columns over 3 gaps
        // give 3, 3 and 4. The last key gets one blank, and no gap falls below 1.
        const int gap = gaps > 0 ? std::max(spare / gaps--, 1) : 1;
        line.append(text).append(static_cast<std::size_t>(gap), ' ');
        spare -= gap;
    }
    return in_title_colour(str_pad_blank(line, machine::text_columns));
}

std::string heading(std::string_view text) {
    return "^c[k]" + std::string(text) + "^c[t]";
}

std::string title_ruler(int width) {
    constexpr std::string_view start = "\xC4\xC4 titles ", end = " color/\xE4";
    // The fixed parts take 10 + 8 columns, so width must be at least 18, as the subtraction is
    // unsigned.
    return std::string(start).append(width - start.size() - end.size(), machine::glyph::horizontal_line).append(end);
}

std::string side_ruler() {
    constexpr std::string_view end = " patt/color/\xE4";
    return std::string("  ")
        .append(machine::text_columns - side_panel.left - end.size(), machine::glyph::horizontal_line)
        .append(end);
}

std::vector<FormRow> title_rows_beside(const SharedRecord& record, const std::array<SideSetting, title::count>& side) {
    std::vector<FormRow> rows;
    for (int index = 0; index < title::count; ++index) {
        const SideSetting& setting = side[index];
        rows.push_back(
            spread(title_row(record, index) + "  " + std::string(setting.label), setting.slots, machine::text_columns));
    }
    return rows;
}

SideSetting border_setting(Border& border) {
    // The switch takes 3 columns, colour and size 4, which leaves 5 blanks between them.
    return {"Borders:",
            spread(slot(3, switch_field(border.on)), colour_size_slots(border.colour, border.width), side_slots_width)};
}

SideSetting background_setting(u8& colour) {
    // The two blanks stand where other settings have a blank and a size digit, so the colours line
    // up.
    return {"Background color:", slot(2, colour_field(colour)) + "  "};
}

FormRow word_slot(int width, FormField field) {
    return padded(slot(width, std::move(field)), side_slots_width);
}

FormRow colour_size_slots(u8& colour, u8& size) {
    return {"^w[2] ^w[1]", {colour_field(colour), size_field(size)}};
}

FormRow text_style_slots(TextStyle& style) {
    return colour_size_slots(style.colour, style.size);
}

FormRow pen_slots(Pen& pen) {
    return colour_size_slots(pen.colour, pen.width);
}

FormRow line_style_slots(LineStyle& style) {
    // 7 + 1 + 4 columns fill side_slots_width exactly, so no spreading is needed.
    return slot(7, line_style_field(style.type)) + " " + colour_size_slots(style.colour, style.width);
}

FormRow marker_style_slots(MarkerStyle& style) {
    return spread(slot(3, marker_field(style.type)), colour_size_slots(style.colour, style.size), side_slots_width);
}

FormRow short_fill_slots(u8& pattern, u8& colour) {
    // Offers only codes 0..19 of the fill patterns; taking them from the front keeps each index
    // equal to its stored code.
    return {"^w[7] ^w[2]",
            {list_field(pattern, std::span(vocabulary::fill_patterns).first<20>()), colour_field(colour)}};
}

FormField font_field(SharedRecord& record) {
    const DeviceSetupState& setup = deref(record.device_setup);
    std::vector<std::string_view> names;
    for (int row = 0; row < std::min<int>(setup.font_count, DeviceSetupState::max_fonts); ++row)
        names.push_back(str_trim(setup.font_names[row].view()));
    // Without listed fonts, choosing leaves the record's font alone.
    const auto choose = [&record, &setup, listed = !names.empty()](int row) {
        if (listed)
            record.font_index = setup.font_indexes[row];
    };
    choose(font_entry_of_number(setup, record.font_index)); // the graph gets the font that it is shown with
    return list_field({[&] { return font_entry_of_number(setup, record.font_index); }, choose}, names);
}

FormRow value_format_slot(AxisStyle& axis, const GeneralFormat& general, int width) {
    constexpr std::string_view slots = " \"__._\"";
    u8& value = axis.value_format;
    // Shared by the two callbacks below: a space taken in on_key changes what covered_by shows.
    const auto state = std::make_shared<FormatSwitch>(FormatSwitch{.on = value != 0, .format = usual_value_format});
    FormField field = integer_field(value)
                          .covered_by([state, word = general.word] {
                              return state->on ? std::nullopt : std::optional<std::string>(word);
                          })
                          .on_key([state, &value, general](Form& form, KeyCode key) {
                              return state->take_key(form, key, value, general);
                          });
    // The slots text has 7 characters; a smaller width would cut it.
    return {"^f[" + str_pad_blank(slots, width) + "]", {std::move(field)}};
}

void show_layout_help(FormKit& kit, const FormMarkup& own_lines, int top_row) {
    FormMarkup lines = {" To change a setting press the space bar, PgDn/PgUp or a digit,   ",
                        " or click the mouse. Texts and numbers are typed; F2 edits them.",
                        " The symbol \xE4 marks the fields that control size."};
    lines.insert(lines.end(), own_lines.begin(), own_lines.end());
    form_popup_any_key(kit, lines, {.column = 6, .row = top_row, .frame = Frame::Double});
}

bool screen_keys(KeyCode key, const std::function<void()>& help) {
    switch (key) {
    // No return follows: this case relies on exit_program ending the program, or the help would
    // open.
    case key::ctrl('q'): exit_program(ExitCode::GraphicsMenu);
    case key::f(9): help(); return true;
    case key::enter:
    case key::mouse_right: return true;
    default: return false;
    }
}

} // namespace nuv::editors
