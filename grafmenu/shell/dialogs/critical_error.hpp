#pragma once

#include "grafmenu/shell/screen/screen.hpp"
#include "platform/machine/files.hpp"

namespace nuv::grafmenu {

/// Shows a fault of a disk or device in a box, and asks whether to try again.
machine::CriticalAnswer crit_error_handler(Screen& screen, const machine::CriticalError& error);

} // namespace nuv::grafmenu
