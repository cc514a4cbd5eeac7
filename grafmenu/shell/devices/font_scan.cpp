/*
 * Finds the font directory, lists the table's fonts whose files are there, and sets the two flags
 * that make DeviceSetup::sync_devices() reload and rebuild.
 */
#include "grafmenu/shell/devices/font_scan.hpp"

#include "common/devices/cgi_config.hpp"
#include "common/devices/font_table.hpp"
#include "platform/machine/directories.hpp"
#include "platform/machine/environment.hpp"

namespace nuv::grafmenu {

namespace {

/// A name that does not fit is passed over: cut short, it would be that of another directory.
bool take_font_directory(DeviceSetupState& state, std::string_view directory) {
    if (directory.size() > state.font_dir.capacity)
        return false;
    state.font_dir = directory;
    state.font_dir_known = true;
    return true;
}

bool look_up_font_directory(DeviceSetupState& state) {
    // The environment variable wins; if it is unset or too long, the configuration file is asked.
    if (const auto variable = machine::environment("FONTS"); variable && take_font_directory(state, *variable))
        return true;
    const auto text = cgicfg_open(state);
    if (!text)
        return false;
    if (const auto values = CgiConfig(*text).find_key("FONTS"); !values.empty())
        take_font_directory(state, cgicfg_take_word(values.front()));
    // An opened file is enough: without a usable entry, the directory already in the state stays.
    return true;
}

} // namespace

bool setup_font_scan(DeviceSetupState& state) {
    if (!look_up_font_directory(state))
        return false;

    state.font_count = 0;
    state.font_names = {};
    state.font_indexes = {};
    for (std::size_t row = 0; row < font_table.size(); ++row) {
        // The first font is listed without a look for its file, so the list is never empty.
        if (row > 0 && !machine::file_exists(font_file_path(state, font_table[row])))
            continue;
        state.font_names[state.font_count] = font_table[row].display_name;
        // Skipped fonts shift the list: if row 1 is absent, the second entry holds row 2.
        state.font_indexes[state.font_count] = static_cast<u8>(row);
        ++state.font_count;
    }
    state.devices_checked = true;
    state.env_reload = true;
    return true;
}

} // namespace nuv::grafmenu
