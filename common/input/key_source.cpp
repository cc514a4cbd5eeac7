/*
 * Merges keyboard and mouse into one stream of keys. Everything goes through poll, which finds the
 * next key without handing it out, and take, which waits on poll and then removes that key. A
 * mouse key has no queue of its own, so it is parked in a member until taken. Ctrl-Break runs the
 * handler only when polled outside a wait, as the waiting methods set a flag that suppresses it.
 */
#include "common/input/key_source.hpp"

#include "common/scoped_value.hpp"
#include "platform/machine/clock.hpp"

namespace nuv {

namespace {

constexpr int mickeys_per_key = 40;
constexpr std::chrono::milliseconds double_click_time{330};

// One call gives one key at most and leaves the rest of the motion: a travel of 100 gives two
// forward keys over two calls and keeps 20.
std::optional<KeyCode> take_step(int& travel, KeyCode backward, KeyCode forward) {
    if (travel > mickeys_per_key) {
        travel -= mickeys_per_key;
        return forward;
    }
    if (travel < -mickeys_per_key) {
        travel += mickeys_per_key;
        return backward;
    }
    return std::nullopt;
}

std::optional<KeyCode> take_click() {
    const machine::MousePresses first = machine::mouse_presses();
    if (first.left == 0 && first.right == 0)
        return std::nullopt;
    // A first press holds the caller up for the double-click time, so that a second press or the
    // other button can be counted with it.
    machine::delay(double_click_time);
    const machine::MousePresses second = machine::mouse_presses();
    const int left = first.left + second.left;
    const int right = first.right + second.right;
    if (left > 0 && right > 0)
        return key::mouse_both;
    if (left > 0)
        return left == 2 ? key::mouse_left_double : key::mouse_left;
    return right == 2 ? key::mouse_right_double : key::mouse_right;
}

} // namespace

KeySource::KeySource() {
    machine::mouse_init();
}

KeyCode KeySource::read() {
    // A key that the program takes ends what it waited for; keys dropped before it no longer count.
    drained_.clear();
    return take();
}

KeyCode KeySource::take() {
    if (!poll()) {
        const ScopedValue waiting(breaks_ignored_, true);
        do
            machine::wait_for_input();
        while (!poll());
    }
    // A parked mouse key stays parked while only the keyboard is in use, and is given once the
    // mouse counts again.
    if (pending_mouse_key_ && source_ == Source::KeyboardAndMouse) {
        last_key_ = *pending_mouse_key_;
        pending_mouse_key_.reset();
    } else {
        last_key_ = machine::read_key();
    }
    return last_key_;
}

bool KeySource::wait(std::chrono::milliseconds timeout) {
    const ScopedValue waiting(breaks_ignored_, true);
    while (!poll())
        if (!machine::wait_for_input(timeout))
            return false;
    return true;
}

std::optional<KeyCode> KeySource::poll() {
    // While breaks are ignored, one that stands behind other keys is kept for the work that those keys start.
    if (!breaks_ignored_)
        deliver_break();
    if (pending_mouse_key_ && source_ == Source::KeyboardAndMouse)
        return pending_mouse_key_;
    while (const std::optional<KeyCode> key = machine::peek_key()) {
        if (*key != key::ctrl_break)
            return key;
        // The break key is removed before the handler runs, as the handler may throw and the key
        // would otherwise be met again.
        machine::read_key();
        deliver_break();
    }
    if (source_ != Source::KeyboardAndMouse)
        return std::nullopt;
    pending_mouse_key_ = mouse_poll();
    return pending_mouse_key_;
}

void KeySource::flush() {
    drained_.clear();
    while (poll())
        take();
}

bool KeySource::drain_check(KeyCode key) {
    while (poll())
        drained_.insert(take());
    return drained_.erase(key) != 0;
}

void KeySource::deliver_break() {
    // The signal is taken before the other tests, so a break that arrives here with no handler, or
    // while ignored, is used up.
    if (!machine::take_break_signal() || !break_handler_ || breaks_ignored_)
        return;
    const ScopedValue asking(breaks_ignored_, true);
    break_handler_();
}

std::optional<KeyCode> KeySource::mouse_poll() {
    const machine::MouseVector motion = machine::mouse_motion();
    travel_.x += motion.x;
    travel_.y += motion.y;
    // Sideways motion goes first; upright motion and clicks wait for a later poll while it still
    // yields keys.
    if (const auto sideways = take_step(travel_.x, key::left, key::right))
        return sideways;
    if (const auto upright = take_step(travel_.y, key::up, key::down))
        return upright;
    return take_click();
}

} // namespace nuv
