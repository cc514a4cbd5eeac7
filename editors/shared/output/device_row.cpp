/*
 * Keeps a working copy of one device's driver and output, which the form fields edit, and passes
 * it on only in accept. Reloading and choosing another driver both go through show, which derives
 * the file switch and the proposed file name. The switch and the name are held apart, so a name
 * can stay visible while the output goes to the port.
 */
#include "editors/shared/output/device_row.hpp"

#include "common/devices/driver_classes.hpp"
#include "common/devices/driver_registry.hpp"
#include "common/devices/outputs.hpp"
#include "common/text/strings.hpp"
#include "editors/shared/forms/list_fields.hpp"

namespace nuv::editors {

DeviceRow::DeviceRow(CgiConfig& config, DeviceRecord& device, DriverClass driver_class)
    : config_(config), device_(device), class_(driver_class) {
    for (const DriverRegistryLine& driver : config.drivers())
        if (driver.driver_class == driver_class)
            drivers_.push_back(driver.name);
    reload();
}

void DeviceRow::reload() {
    show(device_);
}

/// A device that writes to its port is shown with a file, ready to be switched on.
void DeviceRow::show(const DeviceRecord& device) {
    shown_ = device;
    to_file_ = device.choice.output_mode != OutputKind::StandardPort;
    if (cgicfg_output_kind(device.choice.output_name.view()) == OutputKind::StandardPort) {
        shown_.choice.output_name = driver_class_names[class_].default_file;
        shown_.choice.sequencing = true;
    }
}

// Gives drivers_.size() when the shown driver is not in the list.
int DeviceRow::driver_index() const {
    const auto is_shown = [&](const std::string& name) {
        return str_equal_ignoring_case(name, shown_.choice.driver_name.view());
    };
    return static_cast<int>(std::find_if(drivers_.begin(), drivers_.end(), is_shown) - drivers_.begin());
}

void DeviceRow::choose_driver(int index) {
    show(device_with_driver(drivers_.at(static_cast<std::size_t>(index))));
}

/// Each driver has its own output in the configuration.
DeviceRecord DeviceRow::device_with_driver(std::string_view name) const {
    // Starts from the device in force, not from the shown copy, so a name typed for one driver is
    // not carried over to another. The device's own driver keeps its present output; for another
    // one it is read from the configuration.
    DeviceRecord device = device_;
    if (!str_equal_ignoring_case(name, device.choice.driver_name.view())) {
        device.choice.driver_name = name;
        cgicfg_read_output(config_, device, class_);
    }
    return device;
}

bool DeviceRow::writes_file() const {
    return to_file_ && cgicfg_output_kind(shown_.choice.output_name.view()) == OutputKind::File;
}

FormRow DeviceRow::slots() {
    const std::string markup = "^w[8]  ^w[3]      ^w[36]  ^w[3]";
    // Four blank fields keep the field count of the row, on which the field numbers in
    // OutputOptions rest.
    if (drivers_.empty())
        return {markup, std::vector(4, blank_field())};
    const IntegerRef driver([this] { return driver_index(); }, [this](int index) { choose_driver(index); });
    // The conditions and the fields refer to this object, so slots may be called only when the row
    // has reached its final place in memory.
    const auto target_is_given = [this] { return shown_.fixed_output || class_ == DriverClass::Metafile; };
    const auto needs_no_name = [this] { return shown_.fixed_output || !to_file_; };
    const auto needs_no_number = [this] { return shown_.fixed_output || !writes_file(); };
    return {markup,
            {list_field(driver, drivers_).protect(drivers_.size() == 1),
             switch_field(to_file_).protected_when(target_is_given),
             text_field(shown_.choice.output_name).protected_when(needs_no_name),
             switch_field(shown_.choice.sequencing).protected_when(needs_no_number)}};
}

void DeviceRow::complete_name() {
    if (shown_.fixed_output)
        return;
    auto& name = shown_.choice.output_name;
    // A copy, because the name is overwritten below while the typed word is still needed.
    const std::string typed(cgicfg_take_word(str_trim(name.view())));
    const OutputKind kind = cgicfg_output_kind(typed);
    if (kind == OutputKind::StandardPort) {
        name = driver_class_names[class_].default_file;
        // A port name switches a printer or plotter back to its port and leaves the default file
        // in the field. For a metafile the switch is protected, so it stays as it was.
        to_file_ = to_file_ && class_ == DriverClass::Metafile;
    } else {
        name = kind == OutputKind::File ? cgicfg_complete_name(typed, class_) : typed;
    }
}

bool DeviceRow::accept() {
    if (drivers_.empty())
        return true;
    complete_name();
    // What the configuration holds for the chosen driver, so that the store call can compare like
    // with like even after a change of driver.
    const DeviceRecord old = device_with_driver(shown_.choice.driver_name.view());
    DeviceRecord changed = old;
    if (!old.fixed_output) {
        // The name comes first, as the mode is derived from it.
        changed.choice.output_name = to_file_ ? shown_.choice.output_name.view() : "";
        changed.choice.output_mode = cgicfg_output_kind(changed.choice.output_name.view());
        changed.choice.sequencing = writes_file() && shown_.choice.sequencing;
    }
    // The driver is selected only after its output has been stored, and the device record changes
    // only when both calls have gone through.
    if (cgicfg_store_output(config_, old, changed, class_) == ConfigChange::Refused ||
        cgicfg_select_driver(config_, class_, changed.choice.driver_name.view()) == ConfigChange::Refused)
        return false;
    device_ = changed;
    return true;
}

} // namespace nuv::editors
