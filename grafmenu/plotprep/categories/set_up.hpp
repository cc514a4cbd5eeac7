#pragma once

#include "grafmenu/plotprep/preparation.hpp"

/// From the user's category options and the data's ranges to the categories of a graph's slots.
namespace nuv::grafmenu {

/// Makes the option the slot's rule. It must be the user's own, since a count that proves too large is reduced in it.
void categ_from_option_text(Slot& slot, CategoryOption& option);

/// Fixes the categories of a slot, counted from 0, whose range is known; a slot without a rule is left alone.
/// Too many integer categories become as many equal steps as are allowed, and the user is told.
/// The limit depends on the slots before it, so those come first.
void categ_setup_slot(Preparation& prep, int index);

/// Fixes the categories of the category variables, whose ranges are known.
void categ_setup_groups(Preparation& prep);

/// Which of the leading slots a range pass looks at.
struct RangePass {
    int ranged;   ///< How many slots get their range. The first plotted one takes in those after it.
    int required; ///< How many must have a value for a case to count.
};

/// Reads the ranges from the cases, unless boundaries settle them all, and fixes the categories of the category
/// variables and of the first plotted one. Abandons the graph when there are no values.
void categ_setup_slots(Preparation& prep, RangePass pass);

/// Where the panels of a graph of counts hold more cells for its variables than the free memory has room for, tells
/// the user and divides the first plotted variable into fewer, equal steps. Abandons the graph when even two are too
/// many.
void categ_limit_cells(Preparation& prep, int variable_count);

/// `count` equal steps over a slot's range. A constant variable takes its step from the narrowest other one.
CategoryRecord categ_equal_steps(const Preparation& prep, const Slot& slot, int count);

} // namespace nuv::grafmenu
