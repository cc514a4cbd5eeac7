#pragma once

#include "codes/keys.hpp"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

/// Keyboard and mouse. Looking at either is a memory access, cheap enough to do once per case.
namespace nuv::machine {

/// The next key, left in the queue. Runs the tick handler when a tick is due, and throws `PowerOff` once `nuv` ends.
std::optional<KeyCode> peek_key();
/// Tells, at the cost of one memory read, whether `peek_key` may see or do anything new since it was last rearmed: a
/// key put in or taken out, a tick or the end of the machine. A loop that peeks once per item of work asks it first.
class KeyWatch {
public:
    /// Stirred at first.
    KeyWatch();

    bool stirred() const { return changes_->load(std::memory_order_relaxed) != seen_; }
    /// Takes the changes so far as seen. Rearm it before `peek_key`, so that what comes during the peek still stirs it.
    void rearm() { seen_ = changes_->load(std::memory_order_acquire); }

private:
    const std::atomic<std::uint32_t>* changes_;
    std::uint32_t seen_;
};

/// Takes the next key, and waits for one if need be.
KeyCode read_key();
/// Drops the keys typed ahead.
void flush_keys();
bool scroll_lock();

/// Whether Ctrl-Break was pressed since the last call. It also stands in the queue, as `key::ctrl_break`.
bool take_break_signal();

/// Sleeps until a key waits, the mouse has been used since the last call, or the timeout has passed (the result is
/// then false). It tells `nuv` that the program waits, which is what paces a script. So every idle loop comes here,
/// and a pause that ends by itself uses `delay` instead: under a script the timeout never passes.
bool wait_for_input(std::optional<std::chrono::milliseconds> timeout = std::nullopt);

/// A distance or place in mickeys; y grows downwards.
struct MouseVector {
    int x = 0, y = 0;
};

enum class MouseButtons : std::uint8_t { None = 0, Left = 1, Right = 2, Both = 3 };

struct MousePresses {
    int left = 0, right = 0;
};

/// Forgets the motion, presses and button changes so far; the position becomes (0, 0).
void mouse_init();
/// The motion since the last call.
MouseVector mouse_motion();
/// The place reached since the last reset. It has no bounds.
MouseVector mouse_position();
/// The presses since the last call.
MousePresses mouse_presses();
/// The states that the buttons went through, oldest first, one per call: a left click is Left, then None. No click is
/// lost however short. A script queues a whole click, or double click, at once.
std::optional<MouseButtons> next_button_change();

} // namespace nuv::machine
