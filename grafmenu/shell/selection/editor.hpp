#pragma once

#include "grafmenu/shell/data/data_set.hpp"

namespace nuv::grafmenu {

class Console;

/// Lets the user edit the condition below the list of variables. True when one was compiled and accepted; otherwise
/// the program is empty afterwards. The screen is restored.
bool selcond_edit(Console& console, DataSet& data);

} // namespace nuv::grafmenu
