#pragma once

#include "grafmenu/shell/data/data_set.hpp"

namespace nuv::grafmenu {

class Console;

/// Switches the case selection of a loaded data file off or, through the CASE SELECTION menu at `row`, on.
/// True when a new condition was typed and accepted. The screen is restored.
bool selcond_menu(Console& console, DataSet& data, int row);

/// Offers to save the condition, if one is in force.
void selcond_offer_save(Console& console, DataSet& data);

/// Compiles a handed-over condition text silently and clears its recompile mark. The selection is in force afterwards
/// if that succeeded, which is the result, and off if not.
bool selcond_recompile(DataSet& data);

} // namespace nuv::grafmenu
