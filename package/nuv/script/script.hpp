#pragma once

#include "package/nuv/supervisor/supervisor.hpp"

#include <iosfwd>

namespace nuv::package {

/// Runs the system without a window, a command per line, and gives `nuv`'s exit status.
int run_script(machine::Pc& pc, Supervisor& supervisor, std::istream& script);

} // namespace nuv::package
