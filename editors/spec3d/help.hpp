#pragma once

#include "common/forms/form_kit.hpp"

namespace nuv::editors {

/// The F9 window of 3D GENERAL/LAYOUT and of its two option windows.
void spec3d_help(FormKit& kit);

} // namespace nuv::editors
