#pragma once

#include "platform/machine/input.hpp"

namespace nuv::grafmenu {

/// How the mouse feels.
struct MouseTuning {
    /// A row takes the square of this in mickeys, a column three times as many.
    int move_divisor;
    std::chrono::milliseconds double_click_wait;

    /// From the hundreds and tens digits of the settings' pointer code.
    static MouseTuning from_pointer_code(int code);
};

/// The mouse as a second keyboard. Movement gives the arrow keys; the left button Space, twice PgDn; the right
/// button Enter, twice PgUp; both together Esc.
class MouseKeys {
public:
    /// The key for what the mouse has done, if it amounts to one yet.
    std::optional<KeyCode> key_from_mouse(const MouseTuning& tuning);

    /// Forgets what the mouse has done.
    void reset() {
        machine::mouse_init();
        *this = {};
    }

private:
    std::optional<KeyCode> on_release(const MouseTuning& tuning);
    std::optional<KeyCode> arrow_key(int divisor) const;

    /// Where the next movement is measured from.
    machine::MouseVector reference_;
    /// The buttons of the click under way, and those of a click just before it.
    machine::MouseButtons pressed_{}, clicked_{};
};

} // namespace nuv::grafmenu
