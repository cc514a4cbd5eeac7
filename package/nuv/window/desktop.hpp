#pragma once

#include "package/nuv/supervisor/supervisor.hpp"

namespace nuv::package {

/// Runs the system in a window, until the last program has ended or the window is closed.
void run_on_desktop(machine::Pc& pc, Supervisor& supervisor);

} // namespace nuv::package
