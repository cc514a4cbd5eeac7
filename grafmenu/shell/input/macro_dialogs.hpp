#pragma once

#include "grafmenu/shell/console.hpp"

namespace nuv::grafmenu {

/// Takes a comment for the macro being recorded, after its "{" was typed. The result has both braces.
std::string read_macro_comment(Console& console);

/// Asks for the key of the macro just recorded, until it is saved or abandoned.
void save_recorded_macro(Console& console);

/// Answers Ctrl+End.
void review_macros(Console& console);

} // namespace nuv::grafmenu
