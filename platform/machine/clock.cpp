/*
 * Gives programs the local date and time, the locale's date order, a tick hook and a pause. Hook
 * and pause share the state of the current attachment: `clock_set_tick_hook` stores the hook
 * there, and `delay` polls that attachment until its deadline has passed.
 */
#include "platform/machine/clock.hpp"

#include "platform/machine/internal/attachment.hpp"

#include <clocale>
#include <ctime>
#include <langinfo.h>

namespace nuv::machine {
namespace {

std::tm local_time() {
    const std::time_t seconds = std::time(nullptr);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return parts;
}

/// Reads the order and the separator off a date format such as "%d.%m.%Y".
CountryFormat format_like(std::string_view date) {
    // "%d.%m.%Y" gives the day first and '.', while "%m/%d/%Y" meets none of the tests and keeps
    // the defaults.
    CountryFormat format;
    if (date.size() < 3 || date[0] != '%')
        return format;
    if (date[1] == 'd' || date[1] == 'e')
        format.order = DateOrder::DayMonthYear;
    else if (date[1] == 'y' || date[1] == 'Y')
        format.order = DateOrder::YearMonthDay;
    if (date[2] == '.' || date[2] == '-')
        format.date_separator = date[2];
    return format;
}

} // namespace

Date current_date() {
    const std::tm now = local_time();
    return {.year = now.tm_year + 1900, .month = now.tm_mon + 1, .day = now.tm_mday};
}

Time current_time() {
    const std::tm now = local_time();
    return {.hours = now.tm_hour, .minutes = now.tm_min, .seconds = now.tm_sec};
}

CountryFormat sys_country_info() {
    const locale_t locale = newlocale(LC_TIME_MASK, "", nullptr);
    if (locale == nullptr)
        return {};
    // The format string belongs to the locale, so it is read before `freelocale`.
    const CountryFormat format = format_like(nl_langinfo_l(D_FMT, locale));
    freelocale(locale);
    return format;
}

std::function<void()> clock_set_tick_hook(std::function<void()> hook) {
    // Tested before the next line moves `hook` away.
    hardware().ticks_wanted = hook != nullptr;
    return std::exchange(Attachment::current().tick_handler, std::move(hook));
}

void delay(std::chrono::milliseconds length) {
    using Clock = std::chrono::steady_clock;
    Attachment& program = Attachment::current();
    const auto deadline = Clock::now() + length;
    for (;;) {
        // Read before polling, so that a wakeup during `poll` makes the counter differ from the
        // value handed to `sleep_on`.
        const std::uint32_t wakeups = program.hardware.wakeups;
        program.poll();
        const auto left = deadline - Clock::now();
        // Checked after the poll, so even a length of zero polls once.
        if (program.hardware.scripted || left <= Clock::duration::zero())
            return;
        sleep_on(program.hardware.wakeups, wakeups, left);
    }
}

} // namespace nuv::machine
