#pragma once

#include "common/screen/text_screen.hpp"
#include "platform/machine/clock.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace nuv {

/// Where a clock stands on the text screen.
struct ClockPlace {
    int column = 0, row = 0;
    Attribute attribute = 0x70;
};

/// The time of day, and up to three faces whose hands turn during long work. The timer drives them for as long as the
/// object lives; they move whenever the program polls or waits for a key.
class Clocks {
public:
    explicit Clocks(machine::Time now = machine::current_time());
    ~Clocks();
    Clocks(const Clocks&) = delete;
    Clocks& operator=(const Clocks&) = delete;

    /// Shows hours and minutes at a place from now on; with no place the time is kept but not drawn.
    void clock_show(std::optional<ClockPlace> place);

    /// Draws a face of 9 x 5 cells whose hand steps once in `period` ticks. A fourth face is not started.
    void busy_clock_start(ClockPlace place, int period);

    /// Stops the face that was started last. It stays on the screen.
    void busy_clock_stop();

private:
    struct BusyClock {
        ClockPlace place;
        int period;
        int countdown = 0;
        int step = 11;

        void tick();
    };

    void tick();
    void draw_time() const;

    int minute_of_day_;
    int ticks_into_minute_ = 0;
    std::optional<ClockPlace> time_place_;
    std::vector<BusyClock> busy_clocks_;
    std::function<void()> previous_handler_;
};

} // namespace nuv
