#pragma once

#include "common/forms/form.hpp"

namespace nuv::editors {

/// The F9 window of 3D GENERAL/LAYOUT and of its two option windows.
void spec3d_help(FormKit& kit);

/// The keys of every spec3d screen and window, for its `on_key`: those of `screen_keys`, but Ctrl-Q clears the screen
/// before it leaves for the graphics menu.
bool spec3d_screen_keys(Form& form, KeyCode key);

} // namespace nuv::editors
