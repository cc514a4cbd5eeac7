#pragma once

#include "codes/keys.hpp"
#include "platform/machine/input.hpp"

#include <functional>
#include <optional>
#include <set>
#include <utility>

namespace nuv {

/// The keyboard and the mouse as one stream of keys: motion gives cursor keys, clicks give `key::mouse_left` and its
/// kin. A program has one.
class KeySource {
public:
    KeySource();

    /// Waits for a key and takes it. Ctrl-Break during the wait is swallowed.
    KeyCode read();

    /// Waits for a key for so long at most, and tells whether there is one. Ctrl-Break is swallowed.
    bool wait(std::chrono::milliseconds timeout);

    /// The next key, left where it is. Cheap enough for the inner loop of long work, where it also keeps the clocks
    /// going and lets Ctrl-Break reach the break handler.
    std::optional<KeyCode> poll();

    /// Drops what was typed ahead.
    void flush();

    /// Reads and drops every key that waits, and tells whether `key` was among them. Long work asks it for Ctrl+C
    /// between its steps, and a batch of prints for Esc between its graphs; a key that one of them drops counts for
    /// the next that asks for it, so that an Esc typed while a graph prints still ends the batch, until the program
    /// reads a key or drops the keys typed ahead.
    bool drain_check(KeyCode key);

    /// The key that `read` gave last.
    KeyCode last_key() const { return last_key_; }

    /// Sets what runs when Ctrl-Break is pressed while the program works. It may throw. Further breaks are ignored
    /// while it runs.
    void set_break_handler(std::function<void()> handler) { break_handler_ = std::move(handler); }

    /// Where keys come from: the keyboard and the mouse, as at first, or the keyboard alone.
    enum class Source { KeyboardAndMouse, Keyboard };

    /// Makes keys come from `source`, and tells where they came from before.
    Source set_source(Source source) { return std::exchange(source_, source); }

private:
    KeyCode take();
    void deliver_break();
    std::optional<KeyCode> mouse_poll();

    std::optional<KeyCode> pending_mouse_key_;
    std::set<KeyCode> drained_;   ///< Keys that `drain_check` dropped and nobody has asked for or read past since.
    machine::MouseVector travel_; ///< Motion that has not yet become a cursor key.
    KeyCode last_key_ = 0;
    std::function<void()> break_handler_;
    bool breaks_ignored_ = false;
    Source source_ = Source::KeyboardAndMouse;
};

} // namespace nuv
