#include "editors/spec3d/help.hpp"

#include "editors/shared/layout/screen_parts.hpp"

namespace nuv::editors {

void spec3d_help(FormKit& kit) {
    // clang-format off
    show_layout_help(kit, {
        "",
        " x1 y1 z1   the front X, Y and Z axes, which carry the scales",
        " 2: 3: 4:   the other three edges of the box along each axis",
        " xy: xz:..  gridlines on each of the 6 walls of the 3D box;",
        "            xy' is the wall opposite xy, and so on",
        " The settings at the lower right hold for the whole graph.",
        "",
        " Press <Ctrl> O  for the 3D Options window",
        " Press <Ctrl> M  for the Multiple 3D settings window",
        "",
        " t:         top title (5 lines)",
        " X:         title of the X axis (2 lines)",
        " Y:         title of the Y axis (2 lines)",
        " Z:         title of the Z axis (2 lines)",
    });
    // clang-format on
}

} // namespace nuv::editors
