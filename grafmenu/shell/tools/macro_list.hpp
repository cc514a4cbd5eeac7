#pragma once

namespace nuv::grafmenu {

class Console;

/// Shows the bytes of the ten saved macros, a screen at a time.
void mac_list_window(Console& console);

} // namespace nuv::grafmenu
