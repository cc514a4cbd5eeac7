#pragma once

#include "platform/machine/result.hpp"

#include <string>
#include <string_view>

namespace nuv::machine {

/// The port that a name stands for, in capitals ("LPT1", "NUL"); empty for the name of a file.
std::string port_of(std::string_view name);

/// Makes a job a new file in C:\SPOOL and hands that to the program that NUV_PRINT names.
DosError spool_job(std::string_view port, std::string_view job);

} // namespace nuv::machine
