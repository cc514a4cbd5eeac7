#pragma once

#include "codes/exit_code.hpp"
#include "records/shared_record.hpp"

namespace nuv::auxiliary {

/// Completes a fresh 3D graph, computes its grids unless they are valid, and tells which program comes next.
/// A surface that cannot be fitted is a `FatalError`; a computation that the user gives up ends the program.
ExitCode surfcalc_main(SharedRecord& record);

} // namespace nuv::auxiliary
