#pragma once

#include "codes/graph_number.hpp"
#include "grafmenu/shell/options/option_mask.hpp"

#include <span>
#include <string_view>

namespace nuv::grafmenu {

/// The variables that a graph asks for. A plural stands for a list.
enum class RoleSet {
    None,
    X,
    XY,
    IndependentXY,
    Xs,
    XsYs,
    AreasLines,
    XYs,
    LeftsRights,
    XLeftsRights,
    XYZ,
    MinMaxValue,
    XYZs,
    CategoriesX,
    CategoriesXY,
    CategoriesIndependentXY,
    IndependentXYZ,
};

/// One graph of the main menu.
struct GraphEntry {
    GraphNumber graph;
    GraphType type;
    int subtype;           ///< Its place in the category, from 1.
    std::string_view name; ///< Its menu text after the digit.
    RoleSet roles;
    OptionMask options; ///< What it can offer; the data and the chosen variables may take some away.
};

/// The graphs of one category.
std::span<const GraphEntry> graphs_of(GraphType type);

/// The entry of a graph; null for a number or a place that names none.
const GraphEntry* find_graph(GraphNumber graph);
const GraphEntry* find_graph(GraphType type, int subtype);

/// The menu texts of the categories, in the order of GraphType.
std::span<const std::string_view> category_texts();

/// Whether the graph has a left and a right list of Y variables.
bool is_double_y(GraphNumber graph);

/// Whether the graph is made of bars or boxes that stand upright unless they are turned.
bool gopt_graph_group_flag(const GraphEntry& entry);

/// The most categories allowed at `position`: the number of a category option, or a variable slot counted from 1.
int gopt_max_categories(const GraphEntry& entry, int position);

} // namespace nuv::grafmenu
