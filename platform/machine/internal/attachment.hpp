#pragma once

#include "platform/machine/files.hpp"
#include "platform/machine/internal/hardware.hpp"

#include <csignal>
#include <functional>
#include <map>

namespace nuv::machine {

/// What a program has already seen of the mouse's running totals.
struct MouseMarks {
    MouseVector origin, motion;
    MousePresses presses;
    std::uint32_t changes = 0, events = 0;
};

/// One program's tie to the hardware. The machine's functions work on the attachment made last.
class Attachment {
public:
    explicit Attachment(Hardware& shared);
    ~Attachment();
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    static Attachment& current() { return *current_; }

    /// Throws `PowerOff` when that is due, and delivers the ticks that have passed.
    void poll() {
        if (switched_off() || hardware.ticks != ticks_seen_)
            catch_up();
    }

    /// For the handler of the signals that end a program.
    static void switch_off();
    static bool switched_off() { return power_off_ != 0; }

    Hardware& hardware;
    MouseMarks mouse;
    std::map<std::uint32_t, std::span<std::byte>> private_regions;
    std::map<std::string, std::string, std::less<>> variables;
    std::function<void()> tick_handler;
    CriticalErrorHandler critical_error_handler;
    /// Where there is no `nuv` to wait for, this runs in place of the sleep. It brings input or throws.
    std::function<void()> on_idle;

private:
    void catch_up();

    static inline volatile std::sig_atomic_t power_off_ = 0;
    static inline Attachment* current_ = nullptr;
    Attachment* previous_;
    std::uint32_t ticks_seen_;
};

inline Hardware& hardware() {
    return Attachment::current().hardware;
}

/// The variables that every program starts with.
std::map<std::string, std::string, std::less<>> standard_variables();

} // namespace nuv::machine
