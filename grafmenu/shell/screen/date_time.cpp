/*
 * Turns the machine's clock into text with zero-padded two-digit fields, so that 5 March 2004
 * reads 03-05-04 and lines up on the screen.
 */
#include "grafmenu/shell/screen/date_time.hpp"

#include "common/text/strings.hpp"
#include "platform/machine/clock.hpp"

namespace nuv::grafmenu {

std::string date_text() {
    const machine::Date today = machine::current_date();
    return formatted("%02d-%02d-%02d", today.month, today.day, today.year % 100);
}

std::string time_text() {
    const machine::Time now = machine::current_time();
    return formatted("%02d:%02d:%02d", now.hours, now.minutes, now.seconds);
}

} // namespace nuv::grafmenu
