#pragma once

#include "grafmenu/shell/menu/menu_state.hpp"

/// What happens when the user opens an option that holds a text.
namespace nuv::grafmenu {

/// Steps from INTEGER to a number of categories, from there to boundaries and back, asking for what the new mode
/// needs. Esc in a question goes on to the next mode.
void edit_categories(Console& console, CategoryOption& categories, int most_categories);

/// Turns a formula OFF, or asks for one.
void edit_formula(Console& console, TextOption& formula);

/// Turns the point selection OFF, or asks for its condition. It shares its program with the case selection.
void edit_point_selection(Console& console, DataSet& data, TextOption& selection);

} // namespace nuv::grafmenu
