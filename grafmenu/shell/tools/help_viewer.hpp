#pragma once

namespace nuv::grafmenu {

class Console;

/// The full-screen help. A topic above 0 opens the program's own help at that page, 0 the package's general help.
void help_show(Console& console, int topic);

} // namespace nuv::grafmenu
