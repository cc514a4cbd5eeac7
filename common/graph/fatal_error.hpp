#pragma once

#include "codes/error_number.hpp"
#include "codes/exit_code.hpp"
#include "platform/machine/program.hpp"

namespace nuv {

/// An error that ends the program, unless a recovery point catches it. `run_graph_program` hands it to errbox.
struct FatalError {
    ErrorNumber number;
};

/// Ends the program with `ExitCode::Error` and this number in the shared record.
[[noreturn]] inline void fatal_error(ErrorNumber number) {
    throw FatalError{number};
}

/// The same for the result of an operation, unless that is `ErrorNumber::None`.
inline void exit_on_error(ErrorNumber result) {
    if (result != ErrorNumber::None)
        fatal_error(result);
}

/// Ends the program from anywhere.
[[noreturn]] inline void exit_program(ExitCode code) {
    throw machine::ProgramExit{static_cast<int>(code)};
}

} // namespace nuv
