#include "grafmenu/shell/dialogs/critical_error.hpp"

#include "common/text/strings.hpp"
#include "grafmenu/shell/screen/window.hpp"
#include "platform/machine/input.hpp"

namespace nuv::grafmenu {

machine::CriticalAnswer crit_error_handler(Screen& screen, const machine::CriticalError& error) {
    const std::string source = error.device.empty() ? formatted("Disc %c:", error.drive) : std::string(error.device);
    const Window window(screen, {11, 24, 26, 4});
    screen.frame(window.area(), FrameStyle::Double, Ink::Alert);
    screen.write({12, 25}, formatted(" %-8.8s I/O error (%X) ", source.c_str(), static_cast<unsigned>(error.code)),
                 Ink::Alert);
    screen.write({13, 25}, " Answer:   Retry   Fail ", Ink::Alert);
    for (;;) {
        switch (to_upper(static_cast<char>(key::character_of(machine::read_key())))) {
        case 'R': return machine::CriticalAnswer::Retry;
        case 'F': return machine::CriticalAnswer::Fail;
        }
    }
}

} // namespace nuv::grafmenu
