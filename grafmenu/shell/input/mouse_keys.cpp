/*
 * Turns button changes and pointer movement into key codes. key_from_mouse first works off the
 * waiting button changes, then looks at movement if no button is down. pressed_ and clicked_ carry
 * a click from one call to the next, and reference_ moves only when a key is given, so small
 * movements add up.
 */
#include "grafmenu/shell/input/mouse_keys.hpp"

#include "platform/machine/clock.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace nuv::grafmenu {
namespace {

using machine::MouseButtons;
using namespace std::chrono_literals;

/// The buttons that go down next, if any do in time.
std::optional<MouseButtons> press_within(std::chrono::milliseconds wait) {
    constexpr auto interval = 10ms;
    auto change = machine::next_button_change();
    for (; !change && wait > 0ms; wait -= interval) {
        machine::delay(interval);
        change = machine::next_button_change();
    }
    return change;
}

KeyCode click_key(MouseButtons buttons, bool twice) {
    switch (buttons) {
    case MouseButtons::Left: return twice ? key::page_down : key::space;
    case MouseButtons::Right: return twice ? key::page_up : key::enter;
    default: return key::esc;
    }
}

} // namespace

// Code 325 gives divisor 3 and a wait of 2 * 50 = 100 ms. The lower bound of 1 keeps arrow_key
// from dividing by zero.
MouseTuning MouseTuning::from_pointer_code(int code) {
    return {.move_divisor = std::clamp(code / 100, 1, 9), .double_click_wait = std::max(code / 10 % 10, 1) * 50ms};
}

std::optional<KeyCode> MouseKeys::key_from_mouse(const MouseTuning& tuning) {
    std::optional<KeyCode> key;
    while (!key) {
        const auto buttons = machine::next_button_change();
        if (!buttons)
            break;
        // Once two buttons have met, the click stays Both until all are up: Left, Both, Right,
        // None ends as Esc.
        if (*buttons != MouseButtons::None)
            pressed_ = pressed_ == MouseButtons::None || pressed_ == *buttons ? *buttons : MouseButtons::Both;
        else if (pressed_ != MouseButtons::None)
            key = on_release(tuning);
    }
    if (!key && pressed_ == MouseButtons::None)
        key = arrow_key(tuning.move_divisor);
    if (key)
        reference_ = machine::mouse_position();
    return key;
}

// A first release waits for another press. If one comes in time, the click is kept in clicked_ and
// gives no key yet; the release of the same button then counts as twice. clicked_ is emptied each
// time, so a third click starts afresh.
std::optional<KeyCode> MouseKeys::on_release(const MouseTuning& tuning) {
    const MouseButtons buttons = std::exchange(pressed_, MouseButtons::None);
    const bool twice = std::exchange(clicked_, MouseButtons::None) == buttons;
    if (!twice)
        pressed_ = press_within(tuning.double_click_wait).value_or(MouseButtons::None);
    if (pressed_ == MouseButtons::None)
        return click_key(buttons, twice);
    clicked_ = buttons;
    return std::nullopt;
}

std::optional<KeyCode> MouseKeys::arrow_key(int divisor) const {
    const machine::MouseVector now = machine::mouse_position();
    // With divisor 3 a column takes 27 mickeys and a row 9. Division cuts toward zero, so less
    // gives no key, and a tie goes to the rows.
    const int columns = (now.x - reference_.x) / (3 * divisor * divisor);
    const int rows = (now.y - reference_.y) / (divisor * divisor);
    if (std::abs(columns) > std::abs(rows))
        return columns < 0 ? key::left : key::right;
    if (rows != 0)
        return rows < 0 ? key::up : key::down;
    return std::nullopt;
}

} // namespace nuv::grafmenu
