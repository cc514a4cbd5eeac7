#pragma once

#include "grafmenu/shell/console.hpp"

namespace nuv::grafmenu {

/// Unwinds the front end. Whoever catches it shuts down, calls `finish` and ends with exit code 211.
struct FatalExit {
    bool clear_screen = true;

    /// Leaves the screen as the next program expects it.
    void finish(Screen& screen) const;
};

/// Notes the code in the settings and throws `FatalExit`.
[[noreturn]] void shell_fatal_exit(Console& console, int code = 0);

/// Shows " NUV: system error no " and the number, waits for a key and ends like `shell_fatal_exit`.
[[noreturn]] void shell_fatal_box(Console& console, int number);

} // namespace nuv::grafmenu
