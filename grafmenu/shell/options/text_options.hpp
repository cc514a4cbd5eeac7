#pragma once

#include "common/formula/formula.hpp"
#include "grafmenu/shell/menu/graph_menu_state.hpp"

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

/// Whether a graph's formulas may use y besides x.
FormulaVariables formula_variables(GraphNumber graph);

/// Turns a formula OFF, or asks for one, which may use the variables that the graph gives it.
void edit_formula(Console& console, TextOption& formula, GraphNumber graph);

/// Turns the point selection OFF, or asks for its condition. It shares its program with the case selection.
void edit_point_selection(Console& console, DataSet& data, TextOption& selection);

} // namespace nuv::grafmenu
