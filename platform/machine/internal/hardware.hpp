#pragma once

#include "codes/keys.hpp"
#include "platform/machine/input.hpp"
#include "platform/machine/memory.hpp"
#include "platform/machine/screen.hpp"

#include <array>
#include <atomic>
#include <climits>

namespace nuv::machine {

/// A queue with one writer and one reader, who may be in different processes.
template <class T, std::uint32_t Capacity>
class Ring {
public:
    /// The reader sees all of the items or none. What does not fit is lost.
    void push(std::span<const T> items) {
        std::uint32_t tail = tail_;
        for (const T& item : items)
            if (tail - head_ < Capacity)
                items_[tail++ % Capacity] = item;
        tail_ = tail;
    }

    std::optional<T> front() const {
        const std::uint32_t head = head_;
        return head == tail_ ? std::nullopt : std::optional(items_[head % Capacity]);
    }

    std::optional<T> pop() {
        const auto item = front();
        if (item)
            ++head_;
        return item;
    }

private:
    std::array<T, Capacity> items_;
    std::atomic<std::uint32_t> head_, tail_;
};

struct Tone {
    int hertz, milliseconds;
};

struct Display {
    std::array<Cell, std::size_t{text_columns} * most_text_rows> cells;
    int rows = standard_text_rows;
    CursorPosition cursor;
    CursorShape cursor_shape;
    bool monochrome = false;
    bool graphics = false;
    std::array<std::uint8_t, std::size_t{graphics_width} * graphics_height> pixels;
};

struct Keyboard {
    Ring<KeyCode, 1024> keys;
    std::atomic<bool> scroll_lock, break_signal;
    /// Counts what may change what `peek_key` sees or does: a key put in or taken out, a tick, the end of the machine.
    std::atomic<std::uint32_t> changes;
};

/// Running totals since the machine was switched on. Each program keeps its own place in them.
struct Mouse {
    static constexpr std::uint32_t changes_kept = 64;

    std::atomic<int> x, y, left_presses, right_presses;
    std::atomic<MouseButtons> buttons;
    std::array<MouseButtons, changes_kept> changes;
    std::atomic<std::uint32_t> change_count, event_count;
};

/// The Linux folder that stands for a drive.
using Drive = std::array<char, PATH_MAX>;

/// The memory that `nuv` shares with the running program. It starts as zeros.
struct Hardware {
    std::array<std::byte, shared_block_size> block;
    Display display;
    Keyboard keyboard;
    Mouse mouse;
    Ring<Tone, 64> tones;
    Drive drive_c, drive_n;

    bool scripted = false;
    std::atomic<std::uint32_t> ticks;
    /// Whether the program has a tick handler. Without one it sleeps through the ticks.
    std::atomic<bool> ticks_wanted;

    /// Counts every input and wanted tick. A waiting program sleeps on it.
    std::atomic<std::uint32_t> wakeups;
    /// Counts inputs, program starts and timeouts. The program is idle while `answered` equals it.
    std::atomic<std::uint32_t> inputs, answered;
    /// An eventfd that a scripted program signals when it has become idle.
    int idle_signal = -1;
};

/// The Linux variable that tells a program the descriptor of the `Hardware`.
constexpr const char* hardware_variable = "NUV_MACHINE";

/// Sleeps while the word holds the value, at most for the timeout. A signal ends the sleep too.
void sleep_on(std::atomic<std::uint32_t>& word, std::uint32_t value, std::optional<std::chrono::nanoseconds> timeout);
void wake_sleepers(std::atomic<std::uint32_t>& word);

} // namespace nuv::machine
