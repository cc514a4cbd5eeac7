#pragma once

#include "common/graph/fatal_error.hpp"

namespace nuv::editors {

/// The error exit of the editors and the auxiliary programs: the program ends with `ExitCode::Error`, and errbox
/// shows the number.
[[noreturn]] inline void exit_with_error(ErrorNumber number) {
    fatal_error(number);
}

/// An error exit, which ends the program unless the result of an operation is `ErrorNumber::None`.
using ErrorExit = void (*)(ErrorNumber);

inline void exit_unless_none(ErrorNumber result, ErrorExit error_exit = exit_with_error) {
    if (result != ErrorNumber::None)
        error_exit(result);
}

} // namespace nuv::editors
