#pragma once

#include "common/devices/device_set.hpp"
#include "records/shared_block.hpp"

namespace nuv::grafmenu {

/// Where the user wants the next graph printed.
enum class OutputAsked { None, DiskFile, Printer };

/// How a set-up of the devices ended.
enum class DeviceSetupResult {
    Done,
    RedirectionImpossible, ///< there is no printer, or its output is fixed
    ConfigUnreadable,      ///< put the path that the user gives into the state's `cfg_dir` and try again
    ConfigNotWritten,
};

/// Brings the devices of the shared block and "cgi.cfg" into line with the user's wishes before a graph is handed on.
/// One object serves a whole run of the program.
class DeviceSetup {
public:
    /// Loads "config.env" when `env_reload` asks for it, and rewrites "cgi.cfg" only when something differs or
    /// `devices_checked` asks for a rebuild. `file_name` counts for `DiskFile` alone.
    DeviceSetupResult sync_devices(SharedBlock& block, OutputAsked asked, std::string_view file_name);

private:
    void load_environment(SharedBlock& block);

    /// The drivers stay from the last load; the outputs count only in the call that loaded them.
    DeviceChoices environment_{};
};

} // namespace nuv::grafmenu
