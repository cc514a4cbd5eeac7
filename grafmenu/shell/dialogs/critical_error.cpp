/*
 * Shows a device fault in a small box over the screen and asks for R or F, in either case. Keys
 * come straight from the machine, and others, Esc included, are ignored, so the caller always gets
 * one of the two answers.
 */
#include "grafmenu/shell/dialogs/critical_error.hpp"

#include "common/text/strings.hpp"
#include "grafmenu/shell/screen/window.hpp"
#include "platform/machine/input.hpp"

namespace nuv::grafmenu {

namespace {

/// What the box says of a fault.
std::string fault_line(const machine::CriticalError& error) {
    constexpr auto access_denied = static_cast<machine::CriticalError::Code>(0x0C);
    if (error.code == access_denied)
        return "Access denied-try again?";
    const std::string source = error.device.empty() ? formatted("Disc %c:", error.drive) : std::string(error.device);
    // The source is padded or cut to 8 characters and the code kept to one hex digit, so the line
    // fills exactly the 24 columns inside the frame.
    return formatted(" %-8.8s I/O error (%X) ", source.c_str(), static_cast<unsigned>(error.code) & 0x0F);
}

} // namespace

machine::CriticalAnswer crit_error_handler(Screen& screen, const machine::CriticalError& error) {
    const Window window(screen, {11, 24, 26, 4});
    screen.frame(window.area(), FrameStyle::Double, Ink::Alert);
    screen.write({12, 25}, fault_line(error), Ink::Alert);
    screen.write({13, 25}, " Answer:   Retry   Fail ", Ink::Alert);
    for (;;) {
        switch (to_upper(static_cast<char>(key::character_of(machine::read_key())))) {
        case 'R': return machine::CriticalAnswer::Retry;
        case 'F': return machine::CriticalAnswer::Fail;
        }
    }
}

} // namespace nuv::grafmenu
