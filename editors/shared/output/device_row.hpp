#pragma once

#include "common/devices/cgi_config.hpp"
#include "editors/shared/layout/form_row.hpp"

namespace nuv::editors {

/// The driver and the output that the user is choosing for one device. Nothing is in force before `accept`.
class DeviceRow {
public:
    /// Starts from `device`, which `accept` changes, as it does `config`.
    DeviceRow(CgiConfig& config, DeviceRecord& device, DriverClass driver_class);

    /// Drops the changes, and shows the device as it is now.
    void reload();

    /// Driver, output to file, file name and sequencing.
    FormRow slots();

    /// Makes the typed name a whole one: a port, or a file with an extension.
    void complete_name();

    /// Puts the choices into the device and the configuration. False when that refuses them.
    [[nodiscard]] bool accept();

private:
    void show(const DeviceRecord& device);
    int driver_index() const;
    void choose_driver(int index);
    DeviceRecord device_with_driver(std::string_view name) const;
    bool writes_file() const;

    CgiConfig& config_;
    DeviceRecord& device_;
    DriverClass class_;
    std::vector<std::string> drivers_;
    DeviceRecord shown_{};
    bool to_file_ = false;
};

} // namespace nuv::editors
