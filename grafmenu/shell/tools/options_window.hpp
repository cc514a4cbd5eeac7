#pragma once

#include "grafmenu/shell/data/data_set.hpp"

namespace nuv::grafmenu {

class Console;

/// Gives the console the windows behind its hot keys (F9, the file browser, the macro list) and the look-ups in the
/// data file. Call it once; `data` must live as long as the console.
void install_data_hooks(Console& console, DataSet& data);

/// Whether output is on. When it is off, the user is told so and gets the F9 window to switch it on.
bool output_required(Console& console);

} // namespace nuv::grafmenu
