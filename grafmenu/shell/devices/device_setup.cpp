/*
 * Compares the wishes from the environment file and from the user with the devices in the shared
 * block, and rebuilds the configuration only if they differ or a rebuild is asked for. The
 * comparison also adjusts the wishes: it drops a driver that cannot be chosen and bends an output
 * to a fixed one. The rebuild then works from these adjusted wishes. It uses a copy of the
 * devices, which reaches the shared block only after the configuration has been dealt with.
 */
#include "grafmenu/shell/devices/device_setup.hpp"

#include "common/devices/env_file.hpp"
#include "common/text/strings.hpp"

namespace nuv::grafmenu {

namespace {

/// How a wish compares with a device. A wish for a fixed output is first forced to follow it.
struct Match {
    bool forced = false, differs = false;
};

bool same_output_name(const DeviceChoice& a, const DeviceChoice& b) {
    return str_equal_ignoring_case(a.output_name.view(), b.output_name.view());
}

bool is_met(const DeviceChoice& wish, const DeviceChoice& actual) {
    // Any port will do, whatever its name, as long as the output does not go to a file.
    if (wish.output_mode == OutputKind::AnyPort)
        return actual.output_mode != OutputKind::File;
    if (wish.output_mode != actual.output_mode)
        return false;
    // The standard port has no name to compare; the other outputs must agree in name and
    // sequencing.
    return wish.output_mode == OutputKind::StandardPort ||
           (same_output_name(wish, actual) && bool(wish.sequencing) == bool(actual.sequencing));
}

/// Makes a wish follow a fixed output, and tells whether that changed it.
bool follow_fixed_output(DeviceChoice& wish, const DeviceChoice& fixed) {
    const DeviceChoice before = wish;
    wish.sequencing = false;
    // A wish for any port is already met by a fixed port, so it changes only when the device is
    // fixed to a file.
    if (wish.output_mode != OutputKind::AnyPort || fixed.output_mode == OutputKind::File)
        wish.output_mode = fixed.output_mode;
    if (wish.output_mode != OutputKind::StandardPort && wish.output_mode != OutputKind::AnyPort)
        wish.output_name = fixed.output_name;
    // A wish for a disk file asks for sequencing, so on a fixed output it counts as changed even
    // if the name agrees.
    return before.sequencing || before.output_mode != wish.output_mode || !same_output_name(before, wish);
}

Match envfile_match_device(const DeviceRecord& device, DeviceChoice& wish) {
    // No wish, so nothing can differ or be forced.
    if (wish.output_mode == OutputKind::Unset)
        return {};
    const bool forced = device.fixed_output && follow_fixed_output(wish, device.choice);
    return {.forced = forced, .differs = !is_met(wish, device.choice)};
}

enum class Need { Nothing, Change, Impossible };

Need envfile_match_devices(const DeviceSet& set, DeviceChoices& environment, DeviceChoice& printer_wish) {
    for (const DriverClass driver_class : all_driver_classes) {
        const DeviceRecord& device = set.devices[driver_class];
        auto& driver = environment[driver_class].driver_name;
        if (driver.empty() || driver.view() == device.choice.driver_name.view())
            continue;
        if (device.driver_count > 1)
            return Need::Change;
        // This clears the name in the caller's environment, so later calls do not compare it again
        // until a new load.
        driver = ""; // there is no other to choose
    }

    // Only the user's own printer wish can be impossible. Environment wishes that meet a fixed
    // output are quietly bent to it in the loop below, which looks at `differs` alone.
    const Match printer = envfile_match_device(set.devices[DriverClass::Printer], printer_wish);
    if (printer.forced)
        return Need::Impossible;
    if (printer.differs)
        return Need::Change;

    for (const DriverClass driver_class : all_driver_classes)
        if (envfile_match_device(set.devices[driver_class], environment[driver_class]).differs)
            return Need::Change;
    return Need::Nothing;
}

DeviceChoice printer_wish_for(OutputAsked asked, std::string_view file_name) {
    switch (asked) {
    case OutputAsked::DiskFile: return {.output_name = file_name, .output_mode = OutputKind::File, .sequencing = true};
    case OutputAsked::Printer: return {.output_mode = OutputKind::AnyPort};
    default: return {.output_mode = OutputKind::Unset};
    }
}

/// Changes the devices and "cgi.cfg" together, or neither.
DeviceSetupResult reconfigure(SharedBlock& block, const DeviceChoices& environment, const DeviceChoice& printer_wish) {
    DeviceSetupState& state = block.setup_area;
    DeviceSet set = block.device_area;
    auto config = cgicfg_load_devices(set, state);
    if (!config)
        return DeviceSetupResult::ConfigUnreadable;

    const ConfigChange defaults = cgicfg_default_outputs(*config, set);
    const bool applied = cgicfg_apply_devices(*config, set, environment);
    const ConfigChange redirection = cgicfg_redirect_printer(*config, set, printer_wish);
    // Tested before anything is written, so a refusal leaves both the file and the shared devices
    // as they were.
    if (defaults == ConfigChange::Refused || redirection == ConfigChange::Refused)
        return DeviceSetupResult::RedirectionImpossible;

    const bool changed = applied || defaults == ConfigChange::Changed || redirection == ConfigChange::Changed;
    // A requested rebuild writes the file even when no setting changed.
    if ((changed || state.devices_checked) && !config->write(state))
        return DeviceSetupResult::ConfigNotWritten;
    block.device_area = set;
    return DeviceSetupResult::Done;
}

} // namespace

DeviceSetupResult DeviceSetup::sync_devices(SharedBlock& block, OutputAsked asked, std::string_view file_name) {
    // Must come before the load, which may set outputs anew; without it, outputs from an earlier
    // load would count again.
    for (DeviceChoice& choice : environment_)
        choice.output_mode = OutputKind::Unset;
    if (block.setup_area.env_reload)
        load_environment(block);

    DeviceChoice printer_wish = printer_wish_for(asked, file_name);
    // A requested rebuild needs no comparison, so the wishes go on unadjusted and an impossible
    // redirection shows up in reconfigure().
    const Need need = block.setup_area.devices_checked
                          ? Need::Change
                          : envfile_match_devices(block.device_area, environment_, printer_wish);
    switch (need) {
    case Need::Change: return reconfigure(block, environment_, printer_wish);
    case Need::Impossible: return DeviceSetupResult::RedirectionImpossible;
    default: return DeviceSetupResult::Done;
    }
}

void DeviceSetup::load_environment(SharedBlock& block) {
    // Without a sound file the defaults hold, and nobody is told.
    if (envfile_read(default_env_file_name, block.page_option_area, block.colour_pattern_area, environment_) !=
        ErrorNumber::None) {
        block.page_option_area = default_page_options;
        block.colour_pattern_area = default_colour_patterns;
    }
    // Cleared after a failed read too, so the file is not tried again until another request, such
    // as that of setup_font_scan().
    block.setup_area.env_reload = false;
}

} // namespace nuv::grafmenu
