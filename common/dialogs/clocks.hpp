#pragma once

#include "common/screen/text_screen.hpp"

#include <functional>
#include <vector>

namespace nuv {

/// Where a clock stands on the text screen.
struct ClockPlace {
    int column = 0, row = 0;
    Attribute attribute = 0x70;
};

/// Up to three faces whose hands turn during long work. The timer drives them for as long as the object lives; they
/// move whenever the program polls or waits for a key, and stay on the screen afterwards.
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

        void tick();
    };

    void tick();

    std::vector<BusyClock> busy_clocks_;
    std::function<void()> previous_handler_;
};

} // namespace nuv
