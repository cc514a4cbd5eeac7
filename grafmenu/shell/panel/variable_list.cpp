/*
 * Shows the variables of the data file as a grid or, zoomed, one to a line, and asks for lists of
 * variable numbers below the grid. The callers choose the rows; view_of turns them into a
 * scrolling view, and the draw functions repaint from that view before each key is read.
 * varlist_window is the shared loop: varlist_entry and data_specs_review both open it inside a
 * Window of their own, which restores the screen, while varlist_window leaves the grid drawn.
 */
#include "grafmenu/shell/panel/variable_list.hpp"

#include "grafmenu/shell/data/value_review.hpp"
#include "grafmenu/shell/dialogs/list_entry.hpp"
#include "grafmenu/shell/dialogs/list_view.hpp"
#include "grafmenu/shell/screen/decorations.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

constexpr int variables_per_row = 6;
// Six entries of 13 columns take 78. The number and its dash use 4 of the 13, which leaves 9 for
// the name and the gap.
constexpr int grid_entry_width = 13;
constexpr int inner_width = screen_columns - 2;
/// Where the values of a variable are shown beside the list, and how many the review may gather.
constexpr int review_column = 55;
constexpr int review_workspace_bytes = 15000;

// Rounds up, so a row that is only partly filled counts: 12 variables need 2 rows and 13 need 3.
int grid_rows(const DataSet& data) {
    return (data.variable_count() + variables_per_row - 1) / variables_per_row;
}

Area area_of(VariableListRows rows) {
    return {rows.top, 1, screen_columns, rows.height};
}

// The frame takes two of the rows. A list shorter than the window has no more visible lines than
// it has entries.
ListView view_of(int lines, VariableListRows rows) {
    return {.rows = {.total = lines, .visible = std::min(lines, rows.height - 2)}};
}

void draw_frame(Screen& screen, VariableListRows rows, std::string_view keys = {}) {
    const Area area = area_of(rows);
    screen.clear_rect(area);
    screen.frame(area, FrameStyle::Single);
    // The keys end just before the right corner of the lower border. Without keys nothing is
    // written.
    screen.write({area.last_row(), screen_columns - static_cast<int>(keys.size())}, keys, Ink::Prompt);
}

void draw_grid(Screen& screen, const DataSet& data, VariableListRows rows, const ListAxis& lines) {
    // Scrolling goes by whole rows. With 20 variables, 3 visible rows and a scroll of 2, the first
    // number is 13 and min(18, 8) leaves 8 entries. The last, i = 7, stands in the second row at
    // column 2 + 13 = 15.
    const int first = lines.scroll * variables_per_row + 1;
    const int count = std::min(lines.visible * variables_per_row, data.variable_count() - first + 1);
    for (int i = 0; i < count; ++i) {
        const Place at{rows.top + 1 + i / variables_per_row, 2 + i % variables_per_row * grid_entry_width};
        screen.write(screen.write(at, formatted("%3d-", first + i)), data.file->variable_name(first + i), Ink::Item);
    }
}

void draw_zoomed(Screen& screen, const DataFile& file, VariableListRows rows, const ListAxis& lines) {
    for (int line = 0; line < lines.visible; ++line) {
        const int variable = lines.scroll + line + 1;
        std::string text = formatted(" Variable number %3d: %-8s", variable, file.variable_name(variable).c_str());
        // The long labels are read again from the file for the visible lines at each redraw.
        if (file.has_long_labels())
            text += " = " + file.read_var_label(variable);
        screen.write({rows.top + 1 + line, 3}, text + ' ', line == lines.cursor ? Ink::Prompt : Ink::Normal);
    }
}

constexpr std::string_view window_keys = " <cr>-Zoom  <esc> ";

/// A line per variable, until Esc. Enter shows the values of the current one. A low window grows upwards for this.
void zoom(Console& console, DataSet& data, VariableListRows grid) {
    // The lower edge stays where it is and only the top moves. For a grid at row 15 with height 8,
    // below is 23: 12 variables give top 9 and height 14, while 40 are stopped at row 1. A short
    // list keeps the top of the grid.
    const int below = grid.top + grid.height;
    const int top = std::clamp(below - data.variable_count() - 2, 1, grid.top);
    const VariableListRows rows{.top = top, .height = below - top};
    const Window window(console.screen, area_of(rows));
    // The review starts no lower than the middle of the screen, which leaves it room: on 25 rows,
    // a list starting at row 15 gives row 12 and a greatest height of 13.
    const int review_row = std::min(rows.top + 1, console.screen.rows() / 2);
    const ValueReviewOptions review = {.row = review_row,
                                       .column = review_column,
                                       .max_height = console.screen.rows() - review_row,
                                       .selectable = false,
                                       .workspace_bytes = review_workspace_bytes};
    ListView view = view_of(data.variable_count(), rows);
    ValueReviewState reviewed;
    for (;;) {
        draw_frame(console.screen, rows, window_keys);
        draw_zoomed(console.screen, *data.file, rows, view.rows);
        const KeyCode pressed = console.keys.read_code();
        if (pressed == key::esc)
            return;
        // The position counts from 0 and variables from 1.
        if (pressed == key::enter)
            categ_review_values(console, data, view.rows.position() + 1, reviewed, review);
        else
            list_nav_key(view, pressed, {.scroll_lock = console.keys.scroll_lock()});
    }
}

} // namespace

VariableListRows varlist_rows_above(const DataSet& data, int row) {
    // The two extra rows are the frame. Above row 21, 40 variables give height 9 and top 12; 200
    // would need 36 rows but get the 20 that exist, from row 1.
    const int height = std::min(grid_rows(data) + 2, row - 1);
    return {.top = row - height, .height = height};
}

void varlist_draw(Console& console, const DataSet& data, VariableListRows rows) {
    draw_frame(console.screen, rows);
    draw_grid(console.screen, data, rows, view_of(grid_rows(data), rows).rows);
}

void varlist_window(Console& console, DataSet& data, VariableListRows rows) {
    if (!data.loaded())
        return;
    ListView view = view_of(grid_rows(data), rows);
    for (;;) {
        draw_frame(console.screen, rows, window_keys);
        draw_grid(console.screen, data, rows, view.rows);
        const KeyCode pressed = console.keys.read_code();
        if (pressed == key::esc)
            break;
        if (pressed == key::enter)
            zoom(console, data, rows);

        // The grid shows no cursor, so every vertical key scrolls.
        view.rows.cursor = pressed == key::down || pressed == key::page_down ? view.rows.visible - 1 : 0;
        list_nav_key(view, pressed);
    }
    // Drawn once more without the keys in the border, at the place the user scrolled to.
    draw_frame(console.screen, rows);
    draw_grid(console.screen, data, rows, view.rows);
}

std::optional<std::vector<int>> varlist_entry(Console& console, DataSet& data, const VariableListRequest& request) {
    constexpr int entry_rows = 2;
    constexpr int entry_width = inner_width - 2;
    Screen& screen = console.screen;
    // On 25 rows the frame covers rows 21..25: the prompt on 22, two rows for the entry on 23 and
    // 24, and the lower border on 25.
    const Area frame{screen.rows() - entry_rows - 2, 1, screen_columns, entry_rows + 3};
    const VariableListRows list = varlist_rows_above(data, frame.row);

    // Covers the list as well as the entry frame, so both disappear on either return.
    const Window window(screen, screen.from_row(list.top));
    varlist_draw(console, data, list);
    screen.frame(frame, FrameStyle::Double);
    screen.write({frame.row, 3}, " VAR. LIST: ", Ink::Prompt);
    screen.write({frame.row, 62}, " F10 - var.names ", Ink::Prompt);
    screen.write({frame.row + 1, 2}, request.prompt);
    win_edit_keys_hint(screen, {frame.last_row(), 3});

    // The capacity is one less than the two rows hold. The field is made outside the loop, so one
    // field serves all the rounds.
    TextField field{.at = {frame.row + 2, 3},
                    .capacity = entry_rows * entry_width - 1,
                    .width = entry_width,
                    .text = request.text,
                    .selected = true};
    const NumberListRules rules{.max_count = request.max_count, .max_value = data.variable_count()};
    for (;;) {
        NumberListAnswer answer = numlist_entry(console, field, rules, frame.last_row());
        if (answer.key == key::esc)
            return std::nullopt;
        if (answer.key == key::enter)
            return std::move(answer.numbers);
        // Reached when the entry ends with a key other than Esc or Enter. The user can look
        // through the list, and then the entry goes on.
        varlist_window(console, data, list);
    }
}

void data_specs_review(Console& console, DataSet& data) {
    constexpr Area title_frame{1, 1, screen_columns, 3};
    Screen& screen = console.screen;
    const Window window(screen, screen.all());
    screen.write({2, 28}, "V A R I A B L E  L I S T");
    screen.frame(title_frame, FrameStyle::Double);
    // On 25 rows the list gets rows 4..22, height 25 - 6 = 19, with as many rows free below it as
    // the title takes above. Without a data file varlist_window returns at once.
    varlist_window(console, data,
                   {.top = title_frame.last_row() + 1, .height = screen.rows() - 2 * title_frame.height});
}

} // namespace nuv::grafmenu
