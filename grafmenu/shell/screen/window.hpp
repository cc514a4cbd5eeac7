#pragma once

#include "grafmenu/shell/screen/screen.hpp"

namespace nuv::grafmenu {

/// A rectangle of the screen whose former content comes back when the window goes. For one that opens and closes
/// within a loop, use `std::optional<Window>`.
class [[nodiscard]] Window {
public:
    /// A blank rectangle.
    Window(Screen& screen, Area area, Ink ink = Ink::Normal);
    /// A framed window in the box colour.
    static Window box(Screen& screen, Area area, FrameStyle style = FrameStyle::Single);
    /// A framed window in the colours of the main screen.
    static Window plain(Screen& screen, Area area, FrameStyle style = FrameStyle::Single);
    /// A text that stands over the screen for a while.
    static Window label(Screen& screen, Place at, std::string_view text, Ink ink = Ink::Prompt);

    Window(Window&& other) noexcept;
    Window& operator=(Window&& other) noexcept;
    ~Window();

    const Area& area() const { return area_; }

    /// Leaves what the window shows on the screen for good.
    void keep() { under_.clear(); }

private:
    void close();

    Screen* screen_;
    Area area_;
    std::vector<std::uint16_t> under_;
};

} // namespace nuv::grafmenu
