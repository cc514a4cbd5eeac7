#pragma once

#include "common/devices/cgi_config.hpp"

/// Where a device's output goes: to its port, to a file, or to numbered files.
namespace nuv {

/// Whether an output name is empty or a standard port, another port, or a file.
OutputKind cgicfg_output_kind(std::string_view name);

/// A file name with the class's extension added when it has none, cut so that it fits a device record.
std::string cgicfg_complete_name(std::string_view name, DriverClass driver_class);

/// The name with a number built in: "report.cgm" and 1 give "repor001.cgm".
std::string cgicfg_numbered_name(std::string_view name, int number, DriverClass driver_class);

/// The name under which the device's next output is written.
std::string cgicfg_current_output(const DeviceRecord& device, DriverClass driver_class);

/// Fills in the output that the configuration has for the record's driver, without numbering.
void cgicfg_read_output(const CgiConfig& config, DeviceRecord& device, DriverClass driver_class);

/// Stores the output of `changed`, a copy of `old` with another choice, and sets its sequence number.
/// Refused when the two name different drivers or a fixed output would change.
ConfigChange cgicfg_store_output(CgiConfig& config, const DeviceRecord& old, DeviceRecord& changed,
                                 DriverClass driver_class);

/// Goes on to the next numbered file; 000 follows 999.
ConfigChange cgicfg_advance_number(CgiConfig& config, DeviceRecord& device, DriverClass driver_class);

} // namespace nuv
