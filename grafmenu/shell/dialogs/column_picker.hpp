#pragma once

#include "grafmenu/shell/console.hpp"
#include "grafmenu/shell/dialogs/list_view.hpp"

namespace nuv::grafmenu {

/// Shows names in as many columns as fit inside a box that the caller has drawn, and lets the user pick one.
class ColumnPicker {
public:
    /// `frame` is the box with its frame.
    ColumnPicker(Area frame, std::vector<std::string> names, int name_width);

    /// Runs until Enter, Space or Esc, and returns that key. A second call goes on where the first ended. Macros
    /// neither play nor record these keys.
    KeyCode run(Console& console);

    /// The highlighted name, counted from 0.
    int selected() const;

private:
    void draw(Screen& screen) const;

    Area frame_;
    std::vector<std::string> names_;
    int name_width_;
    ListView view_;
};

/// The box at the bottom of the screen that holds a number of names, so many to a row.
Area picker_area(const Screen& screen, int names, int per_row);

/// Lets the user pick a variable of the data file by its name. Returns its number, from 1.
std::optional<int> pick_variable(Console& console);

} // namespace nuv::grafmenu
