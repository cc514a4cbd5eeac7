#pragma once

#include "codes/exit_code.hpp"
#include "common/forms/colours.hpp"
#include "platform/machine/program.hpp"
#include "records/shared_record.hpp"

namespace nuv::auxiliary {

/// Shows the error that the last program left in the record, waits for a key and tells where to go on: to the screen
/// where a setting can mend it, or to the graphics menu. It sets `request` for that screen and stops a batch run.
ExitCode run_errbox(SharedRecord& record, const FormColours& colours);

/// errbox on the record that the command line names, in the colours of its screen. A block whose pointers lead
/// nowhere is reported in the box as for any program, in the kit's first colours, and the way goes on from there.
int errbox_main(machine::Arguments arguments);

} // namespace nuv::auxiliary
