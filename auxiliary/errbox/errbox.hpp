#pragma once

#include "codes/exit_code.hpp"
#include "records/shared_record.hpp"

namespace nuv::auxiliary {

/// Shows the error that the last program left in the record, waits for a key and tells where to go on: to the screen
/// where a setting can mend it, or to the graphics menu. It sets `request` for that screen and stops a batch run.
ExitCode run_errbox(SharedRecord& record);

} // namespace nuv::auxiliary
