#pragma once

#include "platform/machine/result.hpp"

#include <string>
#include <string_view>

namespace nuv::machine {

/// Where a DOS name leads.
struct HostPath {
    char drive;
    std::string path; ///< The Linux path. A last component that does not exist yet is in lower case.
};

/// Follows a name from its drive's root. Only its last component may be missing.
Result<HostPath> resolve_path(std::string_view name);

/// A name as it is meant: up to its first NUL, without blanks round it.
std::string_view clean_name(std::string_view name);
/// What follows the last `\`, `/` or `:`.
std::string_view last_component(std::string_view name);

std::string ascii_upper(std::string_view text);
std::string ascii_lower(std::string_view text);

/// The DOS error that comes nearest to an `errno`.
DosError dos_error(int linux_error, DosError otherwise);

} // namespace nuv::machine
