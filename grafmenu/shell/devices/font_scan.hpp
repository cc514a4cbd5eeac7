#pragma once

#include "records/devices.hpp"

namespace nuv::grafmenu {

/// Lists the installed fonts in the state, and asks for the devices to be rebuilt and the output environment to be
/// loaded. False, with nothing changed, when FONTS is not set and "cgi.cfg" is not found: put the path that the user
/// then gives into `cfg_dir` and call again.
bool setup_font_scan(DeviceSetupState& state);

} // namespace nuv::grafmenu
