#include "common/dialogs/clocks.hpp"

#include "platform/machine/clock.hpp"

#include <array>

namespace nuv {

namespace {

constexpr std::size_t most_busy_clocks = 3;

struct Hand {
    char arrow;
    int column, row;
};

constexpr char up = '\x18', down = '\x19', right = '\x1A', left = '\x1B';

// clang-format off
constexpr std::array<Hand, 12> hands = {{
    {up, 4, 1},    {up, 5, 1},    {right, 6, 1},
    {right, 6, 2}, {right, 6, 3}, {down, 5, 3},
    {down, 4, 3},  {down, 3, 3},  {left, 2, 3},
    {left, 2, 2},  {left, 2, 1},  {up, 3, 1},
}};

constexpr std::array<std::string_view, 5> face = {
    "\xDA\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xBF",
    "\xB3       \xB3",
    "\xC3\xC4  \xF9  \xC4\xB4",
    "\xB3       \xB3",
    "\xC0\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xD9",
};
// clang-format on

} // namespace

Clocks::Clocks() : previous_handler_(machine::set_tick_handler([this] { tick(); })) {}

Clocks::~Clocks() {
    machine::set_tick_handler(std::move(previous_handler_));
}

void Clocks::busy_clock_start(ClockPlace place, int period) {
    if (busy_clocks_.size() == most_busy_clocks)
        return;
    busy_clocks_.push_back({.place = place, .period = period});
    int row = place.row;
    for (const std::string_view line : face)
        scr_write_text_attr(line, place.attribute, place.column, row++);
}

void Clocks::tick() {
    for (BusyClock& clock : busy_clocks_)
        clock.tick();
}

void Clocks::BusyClock::tick() {
    if (--countdown > 0)
        return;
    countdown = period;
    scr_put_char(' ', place.column + hands[step].column, place.row + hands[step].row);
    step = (step + 1) % static_cast<int>(hands.size());
    scr_put_char(hands[step].arrow, place.column + hands[step].column, place.row + hands[step].row);
}

} // namespace nuv
