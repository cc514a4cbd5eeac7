#pragma once

#include "common/screen/text_screen.hpp"
#include "platform/machine/clock.hpp"

#include <functional>
#include <vector>

namespace nuv {

/// Where a clock stands on the text screen.
struct ClockPlace {
    int column = 0, row = 0;
    Attribute attribute = 0x70;
};

/// What the time-of-day clock does on each tick.
struct ClockMode {
    bool keeping_time = true;
    bool shown = false;
};

/// Hours and minutes on the text screen, with a blinking colon. The timer counts the minutes on from the time it
/// starts with, for as long as the object lives. While shown, the clock is drawn on every tick.
///
/// Busy clocks started while it runs take the timer after it, and each tick reaches the clock before them. They must
/// end before the clock does.
class TimeOfDayClock {
public:
    /// A time past half a minute starts at the next minute.
    explicit TimeOfDayClock(machine::Time now = machine::current_time());
    ~TimeOfDayClock();
    TimeOfDayClock(const TimeOfDayClock&) = delete;
    TimeOfDayClock& operator=(const TimeOfDayClock&) = delete;

    /// Draws the clock at once when it is to be shown.
    void show(ClockMode mode, ClockPlace place);

private:
    /// Sets the clock and takes the timer.
    void install(machine::Time now);
    /// What the timer runs on each tick: first what had it before, then the minute's countdown and the drawing.
    void timer_isr();
    /// Gives the timer back to what had it before.
    void restore_timer();
    void next_minute();
    void draw() const;

    ClockMode mode_;
    ClockPlace place_;
    int hours_ = 0, minutes_ = 0;
    int countdown_ = 0;
    std::function<void()> previous_handler_;
};

/// Up to three faces whose hands turn during long work. The timer drives them for as long as the object lives; they
/// move whenever the program polls or waits for a key, and stay on the screen afterwards. What had the timer before
/// them runs first on each tick.
class Clocks {
public:
    Clocks();
    ~Clocks();
    Clocks(const Clocks&) = delete;
    Clocks& operator=(const Clocks&) = delete;

    /// Draws a face of 9 x 5 cells whose hand steps once in `period` ticks. A fourth face is not started.
    void busy_clock_start(ClockPlace place, int period);

private:
    struct BusyClock {
        ClockPlace place;
        int period;
        int countdown = 0;
        int step = 11;
    };

    /// Moves a clock's hand on by one step.
    static void busy_clock_step(BusyClock& clock);
    /// Counts each clock's period down, and steps those whose count has run out.
    void busy_clocks_tick();

    std::vector<BusyClock> busy_clocks_;
    std::function<void()> previous_handler_;
};

} // namespace nuv
