#include "grafmenu/shell/screen/window.hpp"

namespace nuv::grafmenu {

Window::Window(Screen& screen, Area area, Ink ink)
    : area_(area), under_(std::make_unique<SaveUnder>(scr_save_rect(area.cells()))) {
    screen.clear_rect(area, ink);
}

Window Window::open(Screen& screen, Area area, FrameStyle style) {
    Window window(screen, area);
    screen.open_frame(area, style);
    return window;
}

Window Window::open_plain(Screen& screen, Area area, FrameStyle style) {
    Window window(screen, area);
    screen.frame(area, style);
    return window;
}

Window Window::label(Screen& screen, Place at, std::string_view text, Ink ink) {
    Window window(screen, {at.row, at.column, static_cast<int>(text.size()), 1});
    screen.write(at, text, ink);
    return window;
}

} // namespace nuv::grafmenu
