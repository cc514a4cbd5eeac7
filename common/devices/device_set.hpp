#pragma once

#include "common/devices/cgi_config.hpp"

/// Keeps the `DeviceSet` of the shared block and "cgi.cfg" in step.
namespace nuv {

/// A choice for each device, as an output environment has them.
using DeviceChoices = EnumArray<DriverClass, DeviceChoice, 3>;

/// The list of finished output files, in the current directory. A line has 73 bytes, CR LF included.
inline constexpr std::string_view job_list_name = "$192837.del";

/// Reads "cgi.cfg" and scans its drivers. When `devices_checked` asks for a rebuild, `set` is filled afresh.
/// Nothing when the file cannot be read.
std::optional<CgiConfig> cgicfg_load_devices(DeviceSet& set, DeviceSetupState& state);

/// Gives output files their extension, and a metafile device that has no file numbered ones.
ConfigChange cgicfg_default_outputs(CgiConfig& config, DeviceSet& set);

/// Takes over the drivers and outputs of an output environment, passing over those that cannot be had here.
/// Tells whether the configuration has changed.
bool cgicfg_apply_devices(CgiConfig& config, DeviceSet& set, const DeviceChoices& choices);

/// Sends the printer's output to numbered files of the wish's name (`File`) or to its port (`AnyPort`), or leaves it
/// (`Unset`). Refused when there is no printer or its output is fixed.
ConfigChange cgicfg_redirect_printer(CgiConfig& config, DeviceSet& set, const DeviceChoice& wish);

/// Records the orientation in the configuration and, unless that is refused, in the set.
ConfigChange cgicfg_set_orientation(CgiConfig& config, DeviceSet& set, Orientation orientation);

/// The same straight into the file; false when that fails.
bool cgicfg_write_orientation(DeviceSet& set, DeviceSetupState& state, Orientation orientation);

/// After an output to a file: adds it to the job list and moves a numbered output on. False when either fails.
bool cgicfg_log_job(DeviceSet& set, DeviceSetupState& state, DriverClass driver_class);

} // namespace nuv
