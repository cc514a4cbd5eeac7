#include "common/devices/device_set.hpp"

#include "common/devices/driver_classes.hpp"
#include "common/devices/driver_registry.hpp"
#include "common/devices/outputs.hpp"
#include "common/text/strings.hpp"
#include "platform/machine/clock.hpp"
#include "platform/machine/files.hpp"

#include <algorithm>

namespace nuv {

namespace {

constexpr std::string_view orientation_key = "ORIENTATION";

std::string_view name_of(Orientation orientation) {
    return orientation == Orientation::Portrait ? "PORTRAIT" : "LANDSCAPE";
}

DeviceSet configured_devices(const CgiConfig& config) {
    DeviceSet set{};
    for (const DriverRegistryLine& driver : config.drivers()) {
        DeviceRecord& device = set.devices[driver.driver_class];
        ++device.driver_count;
        if (driver.is_current())
            device.choice.driver_name = driver.name;
    }
    for (const DriverClass driver_class : all_driver_classes)
        cgicfg_read_output(config, set.devices[driver_class], driver_class);

    const auto setting = config.get(orientation_key);
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        if (setting && str_equal_ignoring_case(cgicfg_take_word(setting->value), name_of(orientation))) {
            set.orientation = orientation;
            set.orientation_fixed = setting->is_fixed;
        }
    }
    return set;
}

/// Gives a device the output of a choice, unless that is refused.
ConfigChange choose_output(CgiConfig& config, DeviceRecord& device, DeviceChoice choice, DriverClass driver_class) {
    choice.driver_name = device.choice.driver_name;
    DeviceRecord changed = device;
    changed.choice = choice;
    const ConfigChange change = cgicfg_store_output(config, device, changed, driver_class);
    if (change != ConfigChange::Refused)
        device = changed;
    return change;
}

ConfigChange cgicfg_default_output(CgiConfig& config, DeviceRecord& device, DriverClass driver_class) {
    if (device.driver_count == 0 || device.fixed_output)
        return ConfigChange::Unchanged;
    DeviceChoice choice = device.choice;
    if (choice.output_mode == OutputKind::File)
        choice.output_name = cgicfg_complete_name(choice.output_name.view(), driver_class);
    else if (choice.output_mode == OutputKind::StandardPort && driver_class == DriverClass::Metafile)
        choice = {.output_name = driver_class_names[driver_class].default_file,
                  .output_mode = OutputKind::File,
                  .sequencing = true};
    else if (choice.output_mode == OutputKind::StandardPort)
        choice.output_name = "";
    return choose_output(config, device, choice, driver_class);
}

ConfigChange choose_driver(CgiConfig& config, DeviceRecord& device, std::string_view name, DriverClass driver_class) {
    if (name.empty() || name == device.choice.driver_name.view())
        return ConfigChange::Unchanged;
    const ConfigChange change = cgicfg_select_driver(config, driver_class, name);
    if (change != ConfigChange::Refused) {
        device.choice.driver_name = name;
        cgicfg_read_output(config, device, driver_class);
    }
    return change;
}

bool joblog_append(const DeviceRecord& device, DriverClass driver_class) {
    const machine::Date date = machine::current_date();
    const machine::Time time = machine::current_time();
    const std::string line =
        formatted("%d  %-8.8s  %-36.36s  %02d/%02d/%02d  %02d:%02d:%02d  \r\n", int(driver_class),
                  device.choice.driver_name.str().c_str(), cgicfg_current_output(device, driver_class).c_str(),
                  date.month, date.day, date.year % 100, time.hours, time.minutes, time.seconds);
    return !failed(machine::append_file(job_list_name, line));
}

/// Makes a change to the set and the file, or to neither.
bool change_file(DeviceSet& set, DeviceSetupState& state, auto change) {
    auto config = CgiConfig::read(state);
    DeviceSet changed = set;
    if (!config || change(*config, changed) == ConfigChange::Refused || !config->write(state))
        return false;
    set = changed;
    return true;
}

} // namespace

std::optional<CgiConfig> cgicfg_load_devices(DeviceSet& set, DeviceSetupState& state) {
    auto config = CgiConfig::read(state);
    if (!config)
        return std::nullopt;
    cgicfg_scan_drivers(*config);
    if (state.devices_checked)
        set = configured_devices(*config);
    return config;
}

ConfigChange cgicfg_default_outputs(CgiConfig& config, DeviceSet& set) {
    ConfigChange gravest = ConfigChange::Unchanged;
    for (const DriverClass driver_class : all_driver_classes)
        gravest = std::max(gravest, cgicfg_default_output(config, set.devices[driver_class], driver_class));
    return gravest;
}

bool cgicfg_apply_devices(CgiConfig& config, DeviceSet& set, const DeviceChoices& choices) {
    bool changed = false;
    for (const DriverClass driver_class : all_driver_classes) {
        DeviceRecord& device = set.devices[driver_class];
        const DeviceChoice& choice = choices[driver_class];
        const ConfigChange driver_change = choose_driver(config, device, choice.driver_name.view(), driver_class);
        changed |= driver_change == ConfigChange::Changed;
        if (driver_change != ConfigChange::Refused && device.driver_count > 0 &&
            choice.output_mode != OutputKind::Unset)
            changed |= choose_output(config, device, choice, driver_class) == ConfigChange::Changed;
    }
    return changed;
}

ConfigChange cgicfg_redirect_printer(CgiConfig& config, DeviceSet& set, const DeviceChoice& wish) {
    if (wish.output_mode == OutputKind::Unset)
        return ConfigChange::Unchanged;
    DeviceRecord& printer = set.devices[DriverClass::Printer];
    if (printer.driver_count == 0)
        return ConfigChange::Refused;

    DeviceChoice choice = wish.output_mode == OutputKind::File ? wish : printer.choice;
    choice.output_mode = cgicfg_output_kind(choice.output_name.view());
    if (wish.output_mode == OutputKind::AnyPort && choice.output_mode == OutputKind::File)
        choice = {.output_mode = OutputKind::StandardPort};
    choice.sequencing = choice.output_mode == OutputKind::File;
    return choose_output(config, printer, choice, DriverClass::Printer);
}

ConfigChange cgicfg_set_orientation(CgiConfig& config, DeviceSet& set, Orientation orientation) {
    const ConfigChange change = config.set_key(orientation_key, name_of(orientation));
    if (change != ConfigChange::Refused)
        set.orientation = orientation;
    return change;
}

bool cgicfg_write_orientation(DeviceSet& set, DeviceSetupState& state, Orientation orientation) {
    return change_file(set, state, [&](CgiConfig& config, DeviceSet& changed) {
        return cgicfg_set_orientation(config, changed, orientation);
    });
}

bool cgicfg_log_job(DeviceSet& set, DeviceSetupState& state, DriverClass driver_class) {
    const bool listed = joblog_append(set.devices[driver_class], driver_class);
    if (!set.devices[driver_class].choice.sequencing)
        return listed;
    const bool advanced = change_file(set, state, [&](CgiConfig& config, DeviceSet& changed) {
        return cgicfg_advance_number(config, changed.devices[driver_class], driver_class);
    });
    return listed && advanced;
}

} // namespace nuv
