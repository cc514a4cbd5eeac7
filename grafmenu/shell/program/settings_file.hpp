#pragma once

#include "grafmenu/shell/console.hpp"
#include "grafmenu/shell/data/data_set.hpp"
#include "records/settings_file.hpp"

namespace nuv::grafmenu {

/// "conf_nuv" in the current directory, and the settings that it fills.
class SettingsFile {
public:
    SettingsFile(Console& console, DataSet& data);

    /// Reads the file, and goes on with the output and the macro that it names. When the file is missing or short the
    /// defaults stay, silently; a short one still gives the data directory and the list of modules. Returns whether
    /// the file was read whole.
    bool startup();

    /// Writes the file. A failure is not reported, and leaves the old one as it was.
    void write();

    /// Ends the run, normal or fatal: writes the file, closes the output and the macro file, and gives the cursor
    /// its shape back.
    void shutdown();

private:
    Console& console_;
    DataSet& data_;
    /// What only the other modules use waits here to go back unchanged.
    SettingsLines lines_;
};

} // namespace nuv::grafmenu
