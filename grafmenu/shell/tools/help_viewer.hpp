#pragma once

namespace nuv::grafmenu {

class Console;

/// The full-screen help. Above 0 it opens on that page of the program's own help, or on its last, with the package's
/// general help one key away; at 0 it shows the general help alone.
void help_show(Console& console, int topic);

} // namespace nuv::grafmenu
