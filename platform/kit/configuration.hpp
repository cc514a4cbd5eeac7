#pragma once

#include "platform/kit/drivers/driver.hpp"

#include <memory>
#include <string_view>

namespace nuv::kit {

/// Opens the driver that "cgi.cfg" names for a printer, plotter or metafile, with its output and orientation. Can fail.
///
/// Without a directory the file is looked for in the current one, the root and CGIPATH. Its lines are KEY=value, ";"
/// begins a comment, the first line of a key counts and an environment variable wins over the file.
std::unique_ptr<Driver> open_configured_driver(Device device, std::string_view directory);

} // namespace nuv::kit
