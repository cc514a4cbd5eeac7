/*
 * Shows the 3D help text and handles the keys that the 3D screens have in common. Ctrl-Q is dealt
 * with here; other keys go to the shared screen_keys, which gets the 3D help as its callback.
 */
#include "editors/spec3d/help.hpp"

#include "common/graph/fatal_error.hpp"
#include "editors/shared/layout/screen_parts.hpp"
#include "platform/machine/screen.hpp"

namespace nuv::editors {

void spec3d_help(FormKit& kit) {
    // clang-format off
    show_layout_help(kit, {
        "",
        " ^c[k]x1 y1 z1^c[t]   the front-X, front-Y and front-Z axis",
        " ^c[k]2: 3: 4:^c[t]   the other axes along X, Y and Z",
        " ^c[k]Gridlines^c[t]  on each of the 6 walls of the 3D box",
        " At the lower right: the other global settings",
        "",
        " Press ^c[k]<Ctrl> O^c[t]  for the 3D Options window",
        " Press ^c[k]<Ctrl> M^c[t]  for the Multiple 3D settings window",
        "",
        " ^c[k]t:^c[t]         top title (5 lines)",
        " ^c[k]X:^c[t]         title of the X axis (2 lines)",
        " ^c[k]Y:^c[t]         title of the Y axis (2 lines)",
        " ^c[k]Z:^c[t]         title of the Z axis (2 lines)",
        "",
    });
    // clang-format on
}

bool spec3d_screen_keys(Form& form, KeyCode key) {
    // Has to come before screen_keys gets the key, and the screen is cleared first because
    // exit_program leaves the editor.
    if (key == key::ctrl('q')) {
        machine::clear_screen();
        exit_program(ExitCode::GraphicsMenu);
    }
    return screen_keys(key, [&] { spec3d_help(form.kit()); });
}

} // namespace nuv::editors
