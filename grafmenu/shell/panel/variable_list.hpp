#pragma once

#include "grafmenu/shell/data/data_set.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuv::grafmenu {

class Console;

/// The rows of the variable list window, frame included. It is as wide as the screen.
struct VariableListRows {
    int top = 1;
    int height = 3;
};

/// As many rows as the list needs and can have directly above `row`.
VariableListRows varlist_rows_above(const DataSet& data, int row);

/// Draws the start of the list of variables. What lies under it is not saved.
void varlist_draw(Console& console, const DataSet& data, VariableListRows rows);

/// Lets the user scroll the list, zoom in on the long labels and review values, until Esc. The list stays drawn.
void varlist_window(Console& console, DataSet& data, VariableListRows rows);

/// What a list of variables is asked for with.
struct VariableListRequest {
    std::string_view prompt;
    std::string text; ///< What the entry line holds at first, such as "1-3 5".
    int max_count = 1;
};

/// Asks for variable numbers below the variable list window, and restores the screen. Nothing after Esc.
std::optional<std::vector<int>> varlist_entry(Console& console, DataSet& data, const VariableListRequest& request);

/// The list of variables over the whole screen, which is restored afterwards.
void data_specs_review(Console& console, DataSet& data);

} // namespace nuv::grafmenu
