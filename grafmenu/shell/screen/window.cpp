#include "grafmenu/shell/screen/window.hpp"

#include <utility>

namespace nuv::grafmenu {

Window::Window(Screen& screen, Area area, Ink ink) : screen_(&screen), area_(area), under_(screen.save(area)) {
    screen.clear(area, ink);
}

Window Window::box(Screen& screen, Area area, FrameStyle style) {
    Window window(screen, area);
    screen.box(area, style);
    return window;
}

Window Window::plain(Screen& screen, Area area, FrameStyle style) {
    Window window(screen, area);
    screen.frame(area, style);
    return window;
}

Window Window::label(Screen& screen, Place at, std::string_view text, Ink ink) {
    Window window(screen, {at.row, at.column, static_cast<int>(text.size()), 1});
    screen.write(at, text, ink);
    return window;
}

Window::Window(Window&& other) noexcept
    : screen_(other.screen_), area_(other.area_), under_(std::exchange(other.under_, {})) {}

Window& Window::operator=(Window&& other) noexcept {
    close();
    screen_ = other.screen_;
    area_ = other.area_;
    under_ = std::exchange(other.under_, {});
    return *this;
}

Window::~Window() {
    close();
}

void Window::close() {
    if (!under_.empty())
        screen_->restore(area_, under_);
}

} // namespace nuv::grafmenu
