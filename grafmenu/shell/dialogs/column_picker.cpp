/*
 * Lays names out row by row in a grid and moves a highlight over it with the list keys. An item's
 * number follows from its row, its column and the columns per row, so drawing, selection and the
 * limit at the last name all share that sum. The variable picker puts such a grid into a box sized
 * for its names.
 */
#include "grafmenu/shell/dialogs/column_picker.hpp"

#include <algorithm>

namespace nuv::grafmenu {
namespace {

int rows_needed(int names, int per_row) {
    // With 8 to a row, 8 names need one row and 9 need two; no names still give one.
    return std::max(names - 1, 0) / per_row + 1;
}

} // namespace

ColumnPicker::ColumnPicker(Area frame, std::vector<std::string> names, int name_width)
    : frame_(frame), names_(std::move(names)), name_width_(name_width) {
    const int per_row = std::max((frame.width - 1) / (name_width + 1), 1);
    view_.columns = {.total = per_row, .visible = per_row};
    view_.rows = {.total = rows_needed(static_cast<int>(names_.size()), per_row), .visible = frame.height - 2};
}

int ColumnPicker::selected() const {
    return view_.rows.position() * view_.columns.total + view_.columns.position();
}

void ColumnPicker::draw(Screen& screen) const {
    const int cell_width = name_width_ + 1;
    // Centres the grid: a frame of 80 at column 1 with names of 8 holds 8 cells of 9, which start
    // at column 6, with 4 blanks to the left and 3 to the right.
    const int first_column = frame_.column + ((frame_.width - 1) % cell_width + 1) / 2 + 1;
    for (int row = 0; row < view_.rows.visible; ++row) {
        for (int column = 0; column < view_.columns.total; ++column) {
            const int item = (view_.rows.scroll + row) * view_.columns.total + column;
            // Cells past the last name are written blank, which wipes names left there by
            // scrolling.
            screen.write_field({frame_.row + 1 + row, first_column + column * cell_width},
                               item < std::ssize(names_) ? names_[item] : "", name_width_,
                               item == selected() ? Ink::BoxInverse : Ink::Box);
        }
    }
}

KeyCode ColumnPicker::run(Console& console) {
    if (names_.empty())
        return key::esc;
    for (;;) {
        draw(console.screen);
        const KeyCode key = console.keys.wait_raw();
        if (key == key::enter || key == key::space || key == key::esc) {
            console.keys.flush();
            return key;
        }
        list_nav_key(view_, key, {.scroll_lock = console.keys.scroll_lock()});
        const int last = static_cast<int>(names_.size()) - 1;
        // The last row may be short. With 10 names, 8 to a row, a move to item 13 goes back 4
        // columns to item 9.
        view_.columns.cursor -= std::max(selected() - last, 0);
    }
}

Area picker_area(const Screen& screen, int names, int per_row) {
    constexpr int most_rows = 23;
    const int height = std::min(rows_needed(names, per_row), most_rows) + 2;
    return screen.from_row(screen.rows() + 1 - height);
}

std::optional<int> pick_variable(Console& console) {
    constexpr int name_width = 8, per_row = 8;
    std::vector<std::string> names = console.hooks.variable_names();
    const Area area = picker_area(console.screen, static_cast<int>(names.size()), per_row);
    const Window window = Window::open(console.screen, area, FrameStyle::Double);
    console.screen.write({area.row, 30}, "  V A R I A B L E S  ", Ink::BoxInverse);

    ColumnPicker picker(area, std::move(names), name_width);
    KeyCode key = key::space;
    // Space ends a run but chooses nothing here, so the picker goes on from the same name.
    while (key == key::space)
        key = picker.run(console);
    if (key == key::esc)
        return std::nullopt;
    return picker.selected() + 1;
}

} // namespace nuv::grafmenu
