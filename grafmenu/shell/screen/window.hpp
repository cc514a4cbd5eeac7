#pragma once

#include "common/screen/text_screen.hpp"
#include "grafmenu/shell/screen/screen.hpp"

#include <memory>

namespace nuv::grafmenu {

/// A rectangle of the screen whose former content comes back when the window goes. For one that opens and closes
/// within a loop, use `std::optional<Window>`, and reset it before it takes the next one.
class [[nodiscard]] Window {
public:
    /// A blank rectangle.
    Window(Screen& screen, Area area, Ink ink = Ink::Normal);
    /// A framed window in the box colour.
    static Window open(Screen& screen, Area area, FrameStyle style = FrameStyle::Single);
    /// A framed window in the colours of the main screen.
    static Window open_plain(Screen& screen, Area area, FrameStyle style = FrameStyle::Single);
    /// A text that stands over the screen for a while.
    static Window label(Screen& screen, Place at, std::string_view text, Ink ink = Ink::Prompt);

    const Area& area() const { return area_; }

private:
    Area area_;
    std::unique_ptr<SaveUnder> under_;
};

} // namespace nuv::grafmenu
