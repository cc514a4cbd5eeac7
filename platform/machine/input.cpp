/*
 * Gives a program its view of the keyboard and mouse in shared memory. Keys are taken out of a
 * common queue, but the mouse totals are left alone: motion, presses and button changes are
 * measured against marks in the current `Attachment`, which move up as they are reported.
 * `wait_for_input` joins both devices, looking at each before it sleeps on `wakeups`. An
 * `Attachment` must exist before a call to these functions.
 */
#include "platform/machine/input.hpp"

#include "platform/machine/internal/attachment.hpp"
#include "platform/machine/program.hpp"

#include <sys/eventfd.h>

namespace nuv::machine {
namespace {

using Clock = std::chrono::steady_clock;

MouseVector mouse_total() {
    return {hardware().mouse.x, hardware().mouse.y};
}

MousePresses press_total() {
    return {hardware().mouse.left_presses, hardware().mouse.right_presses};
}

bool mouse_was_used(Attachment& program) {
    const std::uint32_t events = program.hardware.mouse.event_count;
    return std::exchange(program.mouse.events, events) != events;
}

void report_idle(Hardware& shared, std::uint32_t inputs) {
    // Signals once per input count: with `inputs` at 7 and `answered` at 6 it writes, but a tick
    // that wakes the program while `inputs` is still 7 brings no second signal.
    if (shared.answered.exchange(inputs) != inputs && shared.scripted)
        eventfd_write(shared.idle_signal, 1);
}

} // namespace

std::optional<KeyCode> peek_key() {
    Attachment& program = Attachment::current();
    program.poll();
    return program.hardware.keyboard.keys.front();
}

KeyCode read_key() {
    while (!peek_key())
        wait_for_input();
    Keyboard& keyboard = hardware().keyboard;
    ++keyboard.changes;
    return keyboard.keys.pop().value_or(key::esc);
}

void flush_keys() {
    Keyboard& keyboard = hardware().keyboard;
    ++keyboard.changes;
    while (keyboard.keys.pop()) {
    }
}

// Starting one behind makes the first `stirred` true; at a count of 0 this wraps to 4294967295,
// which still differs.
KeyWatch::KeyWatch() : changes_(&hardware().keyboard.changes), seen_(*changes_ - 1) {}

bool scroll_lock() {
    return hardware().keyboard.scroll_lock;
}

bool take_break_signal() {
    auto& signal = hardware().keyboard.break_signal;
    // The plain load spares shared memory a write whenever there is nothing to take.
    return signal && signal.exchange(false);
}

bool wait_for_input(std::optional<std::chrono::milliseconds> timeout) {
    Attachment& program = Attachment::current();
    Hardware& shared = program.hardware;
    const bool timed = timeout && !shared.scripted;
    const auto deadline = Clock::now() + timeout.value_or(std::chrono::milliseconds{});
    for (;;) {
        // Both counts are read before the look at the input, so that what arrives after it is not slept through.
        const std::uint32_t wakeups = shared.wakeups;
        const std::uint32_t inputs = shared.inputs;
        // A waiting key ends the test early, so mouse use stays unseen until a call that finds no
        // key.
        if (peek_key() || mouse_was_used(program))
            return true;
        if (Attachment::switched_off())
            throw PowerOff{};
        // With this hook the loop neither sleeps nor times out; it goes round until input comes or
        // something throws.
        if (program.on_idle) {
            program.on_idle();
            continue;
        }
        const auto left = deadline - Clock::now();
        if (timed && left <= Clock::duration::zero()) {
            ++shared.inputs; // The program is at work again, so the window must look at what it draws.
            return false;
        }
        report_idle(shared, inputs);
        sleep_on(shared.wakeups, wakeups, timed ? std::optional(left) : std::nullopt);
    }
}

void mouse_init() {
    const Mouse& mouse = hardware().mouse;
    Attachment::current().mouse = {.origin = mouse_total(),
                                   .motion = mouse_total(),
                                   .presses = press_total(),
                                   .changes = mouse.change_count,
                                   .events = mouse.event_count};
}

MouseVector mouse_motion() {
    const MouseVector now = mouse_total();
    const MouseVector before = std::exchange(Attachment::current().mouse.motion, now);
    return {now.x - before.x, now.y - before.y};
}

MouseVector mouse_position() {
    const MouseVector now = mouse_total();
    const MouseVector origin = Attachment::current().mouse.origin;
    return {now.x - origin.x, now.y - origin.y};
}

MousePresses mouse_presses() {
    const MousePresses now = press_total();
    const MousePresses before = std::exchange(Attachment::current().mouse.presses, now);
    return {now.left - before.left, now.right - before.right};
}

std::optional<MouseButtons> next_button_change() {
    const Mouse& mouse = hardware().mouse;
    std::uint32_t& seen = Attachment::current().mouse.changes;
    const std::uint32_t count = mouse.change_count;
    if (seen == count)
        return std::nullopt;
    // The ring keeps 64 states, so a program that fell behind skips to the oldest one left: with
    // `seen` at 10 and `count` at 100 it resumes at 36. Unsigned subtraction keeps the distance
    // right when the count wraps.
    if (count - seen > Mouse::changes_kept)
        seen = count - Mouse::changes_kept;
    return mouse.changes[seen++ % Mouse::changes_kept];
}

} // namespace nuv::machine
