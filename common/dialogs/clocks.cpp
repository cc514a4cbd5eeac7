/*
 * Draws clocks on the text screen from inside the timer's tick hook. Both classes put their own
 * hook in when they are made, call the one they found there first on each tick, and put it back
 * when they end. The hooks thus form a chain that has to be undone in the reverse order. One class
 * counts ticks into minutes and redraws the time; the other counts down a period for each face and
 * moves its hand.
 */
#include "common/dialogs/clocks.hpp"

#include "common/text/strings.hpp"

#include <array>

namespace nuv {

namespace {

constexpr int ticks_a_minute = 1092; // 18.2 a second
constexpr int hours_a_day = 24, minutes_an_hour = 60, seconds_a_minute = 60;
constexpr int colon_column = 2;
constexpr Attribute blinking = 0x80;

constexpr std::size_t most_busy_clocks = 3;

// One position of a hand, with its cell counted from the top left corner of the face. The twelve
// positions below run clockwise from the top.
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

TimeOfDayClock::TimeOfDayClock(machine::Time now) {
    install(now);
}

void TimeOfDayClock::install(machine::Time now) {
    hours_ = now.hours;
    minutes_ = now.minutes;
    countdown_ = ticks_a_minute;
    // The countdown must be set before the hook goes in: a tick that found it at 0 would take it
    // to -1, past the 0 that ends a minute. The hook holds this object's address, so the object
    // must not be copied or moved.
    previous_handler_ = machine::clock_set_tick_hook([this] { timer_isr(); });
    // 10:59:31 starts as 11:00, while 10:59:30 stays 10:59.
    if (now.seconds > seconds_a_minute / 2)
        next_minute();
}

TimeOfDayClock::~TimeOfDayClock() {
    restore_timer();
}

void TimeOfDayClock::restore_timer() {
    machine::clock_set_tick_hook(std::move(previous_handler_));
}

void TimeOfDayClock::show(ClockMode mode, ClockPlace place) {
    mode_ = mode;
    place_ = place;
    draw();
}

void TimeOfDayClock::timer_isr() {
    if (previous_handler_)
        previous_handler_();
    // While the clock is not keeping time the countdown stands still too, and later goes on from
    // where it stopped.
    if (mode_.keeping_time && --countdown_ == 0) {
        countdown_ = ticks_a_minute;
        next_minute();
    }
    draw();
}

void TimeOfDayClock::next_minute() {
    if (++minutes_ == minutes_an_hour) {
        minutes_ = 0;
        hours_ = (hours_ + 1) % hours_a_day;
    }
}

void TimeOfDayClock::draw() const {
    if (!mode_.shown)
        return;
    std::string text = two_digits(hours_) + ":" + two_digits(minutes_);
    // 09:05 is shown as " 9:05"; the blank keeps the colon in its column.
    if (text.front() == '0')
        text.front() = ' ';
    scr_write_text_attr(text, place_.attribute, place_.column, place_.row);
    // The colon is written a second time, over the plain one, to give it alone the blinking
    // attribute.
    scr_put_cell(':', static_cast<Attribute>(place_.attribute | blinking), place_.column + colon_column, place_.row);
}

Clocks::Clocks() : previous_handler_(machine::clock_set_tick_hook([this] { busy_clocks_tick(); })) {}

Clocks::~Clocks() {
    machine::clock_set_tick_hook(std::move(previous_handler_));
}

void Clocks::busy_clock_start(ClockPlace place, int period) {
    if (busy_clocks_.size() == most_busy_clocks)
        return;
    // The countdown starts at 0, so the first tick already moves the hand, from step 11 to step 0
    // at the top. After that it moves once in each period.
    busy_clocks_.push_back({.place = place, .period = period});
    int row = place.row;
    for (const std::string_view line : face)
        scr_write_text_attr(line, place.attribute, place.column, row++);
}

void Clocks::busy_clocks_tick() {
    if (previous_handler_)
        previous_handler_();
    for (BusyClock& clock : busy_clocks_) {
        if (--clock.countdown > 0)
            continue;
        clock.countdown = clock.period;
        busy_clock_step(clock);
    }
}

void Clocks::busy_clock_step(BusyClock& clock) {
    const ClockPlace& place = clock.place;
    // The old arrow has to be blanked before the step changes, since its cell is found from the
    // step.
    scr_put_char(' ', place.column + hands[clock.step].column, place.row + hands[clock.step].row);
    clock.step = (clock.step + 1) % static_cast<int>(hands.size());
    scr_put_char(hands[clock.step].arrow, place.column + hands[clock.step].column, place.row + hands[clock.step].row);
}

} // namespace nuv
