#pragma once

#include "editors/spec2d/editor_2d.hpp"

namespace nuv::editors {

/// The numbers of the fields of GENERAL/LAYOUT that errors lead to.
namespace general_field {
constexpr int scale_type(AxisId axis) {
    return static_cast<int>(axis);
}
constexpr int scaling(AxisId axis) {
    return 3 + static_cast<int>(axis);
}
inline constexpr int mode = 52;
} // namespace general_field

/// Runs GENERAL/LAYOUT, which stays on the screen, and gives what the user asks for: `ShowGraph` or `DataLayout`.
RequestCode gen2d_screen(Editor2D& editor);

} // namespace nuv::editors
