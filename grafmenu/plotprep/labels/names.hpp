#pragma once

#include "codes/plot_types.hpp"
#include "grafmenu/plotprep/preparation.hpp"

/// The names of variables and categories, as titles and legends show them.
namespace nuv::grafmenu {

/// The name of the slot's variable from its first letter on.
std::string var_name_from_letter(const Preparation& prep, const Slot& slot);

/// The variable's name as a legend. In a double-Y graph "/L" or "/R" follows it.
std::string var_name_with_side(const Preparation& prep, const Slot& slot, YSide side);

/// The label of a value; none when it has no label.
std::optional<std::string> label_of_value(std::span<const ValueLabel> labels, float value);

/// The text of each category of a slot, in their order: like "v5=3" or "v5=SETOSA" for integers, and for a range the
/// variable, the sign for "element of" and "<1.5;3.5>".
std::vector<std::string> category_texts(const Preparation& prep, const Slot& slot);

/// What the text of each category of a slot begins with: like "v5=" for integers, and for a range the variable and the
/// sign for "element of".
std::string category_legend_prefix(const Slot& slot);

/// The text of a category after that prefix: the label or the number of an integer, or the ends of a range.
std::string category_text(const CategoryRecord& categories, std::span<const ValueLabel> labels, int index);

/// The ends of a category, like "<1.5;3.5>".
std::string interval_text(const CategoryRecord& categories, int index);

/// A bound of the categories in no more than `width` characters. It has two decimals at most, unless the categories
/// are too narrow to be told apart by those.
std::string bound_text(const CategoryRecord& categories, double bound, int width);

} // namespace nuv::grafmenu
