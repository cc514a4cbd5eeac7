#pragma once

#include "grafmenu/shell/menu/menu_state.hpp"

/// What happens when the user opens an option that holds a text.
namespace nuv::grafmenu {

/// Steps from INTEGER to a number of categories, from there to boundaries and back to INTEGER, asking for what the new
/// mode needs. Esc in the count question makes the mode boundaries, Esc in the boundaries question INTEGER.
/// What the categories of a variable may be.
struct CategoryBounds {
    int most_categories = 0;
    /// The variable they divide, whose values the boundaries are checked against; 0 for none.
    int variable = 0;
};

void edit_categories(Console& console, const DataSet& data, CategoryOption& categories, CategoryBounds bounds);

/// Turns a formula OFF, or asks for one.
void edit_formula(Console& console, TextOption& formula);

/// Turns the point selection OFF, or asks for its condition. It shares its program with the case selection.
void edit_point_selection(Console& console, DataSet& data, TextOption& selection);

} // namespace nuv::grafmenu
