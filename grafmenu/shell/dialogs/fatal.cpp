/*
 * Ends the front end by throwing `FatalExit`, with the progress display finished and the code
 * stored in the settings before the stack unwinds.
 */
#include "grafmenu/shell/dialogs/fatal.hpp"

#include "common/text/numbers.hpp"
#include "grafmenu/shell/dialogs/messages.hpp"

#include <utility>

namespace nuv::grafmenu {

void FatalExit::finish(Screen& screen) const {
    if (!clear_screen)
        return;
    screen.clear_rect(screen.all(), Ink::Terminal);
    screen.cursor_to({1, 1});
}

void shell_fatal_exit(Console& console, int code) {
    console.progress.finish();
    console.settings.fatal_code = code;
    // `exchange` reads the flag and clears it, so a raised flag keeps the screen for one exit
    // only.
    throw FatalExit{.clear_screen = !std::exchange(console.settings.fatal_flag, false)};
}

void shell_fatal_box(Console& console, int number) {
    console.screen.open_frame({1, 1, 30, 4}, FrameStyle::Single);
    console.screen.write({2, 3}, " NUV: system error no " + numconv_put_long(number, {.width = 5}), Ink::Box);
    console.beep();
    press_any_key_here(console, {3, 3}, Ink::Box);
    shell_fatal_exit(console);
}

} // namespace nuv::grafmenu
