#pragma once

#include <chrono>
#include <functional>

namespace nuv::machine {

struct Date {
    int year, month, day;
};

struct Time {
    int hours, minutes, seconds;
};

/// The local date and time.
Date current_date();
Time current_time();

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

struct CountryFormat {
    DateOrder order = DateOrder::MonthDayYear;
    char date_separator = '/';
    char time_separator = ':';
};

/// How the user's locale writes dates and times.
CountryFormat sys_country_info();

/// The timer ticks 18.2 times a second. Under a script it stands still.
constexpr std::chrono::microseconds tick_length{54925};

/// Sets what runs once per tick, and returns what ran before. It runs on the program's own thread, from within
/// `peek_key`, `wait_for_input` and `delay`, which catch up on the ticks that have passed.
std::function<void()> clock_set_tick_hook(std::function<void()> hook);

/// Pauses, whatever is typed. Under a script it takes no time.
void delay(std::chrono::milliseconds length);

} // namespace nuv::machine
