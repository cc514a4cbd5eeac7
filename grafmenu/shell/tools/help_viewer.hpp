#pragma once

namespace nuv::grafmenu {

class Console;

/// The full-screen help. It opens on the program's own pages, with the package's general help one key away.
void help_show(Console& console);

} // namespace nuv::grafmenu
