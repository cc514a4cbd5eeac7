#pragma once

#include "common/devices/cgi_config.hpp"

namespace nuv {

/// Registers the drivers of the DRIVER lines by the class that their files state, at most 16 of each, and makes one
/// of each class current. Does nothing when they have been scanned already.
void cgicfg_scan_drivers(CgiConfig& config);

/// Makes a registered driver the current one of its class, for the system and for the kit.
/// Refused when there is no such driver or the environment names another.
ConfigChange cgicfg_select_driver(CgiConfig& config, DriverClass driver_class, std::string_view name);

} // namespace nuv
