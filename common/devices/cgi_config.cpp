#include "common/devices/cgi_config.hpp"

#include "common/text/paths.hpp"
#include "common/text/strings.hpp"
#include "platform/machine/directories.hpp"
#include "platform/machine/environment.hpp"
#include "platform/machine/files.hpp"
#include "platform/machine/sound.hpp"

#include <algorithm>

namespace nuv {

namespace {

// The kit reads the marker lines as comments.
constexpr std::string_view disabled_marker = ";@!NUV-<<";
constexpr std::string_view banner = ";@!NUV<->Do not make any changes! Call NUV:GRAPHICS!";
constexpr std::string_view registry_marker = ";@!NUVdr-";
constexpr std::string_view scanned_marker = ";@!NUV>&>";
constexpr std::string_view line_end = "\r\n";

struct DefaultPort {
    std::string_view driver, port;
};

// clang-format off
constexpr DefaultPort default_ports[] = {
    {"DICONIXL", "PRN"},
    {"DICONIXH", "PRN"},
    {"LASERJET", "PRN"},
    {"QUIETJET", "PRN"},
    {"IBMPRCOL", "PRN"},
    {"IBMGPR",   "PRN"},
    {"IBMQW3",   "PRN"},
    {"TEK4695",  "PRN"},
    {"VERSATEC", "PRN"},
    {"DIAB150",  "PRN"},
    {"HPPLOT",   "AUX"},
    {"CGCGI",    ""},
};
// clang-format on
constexpr std::string_view known_driver_port = "AUX";
/// The default ports keep two rows for recognised drivers; a third one has no default port.
constexpr int known_driver_rows = 2;

bool is_space(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

bool is_separator(char c) {
    return is_space(c) || c == '=';
}

struct KeyAndValue {
    std::string_view key, value;
};

/// Splits a line. A comment's key begins with its ";", so that no key that is asked for matches it.
KeyAndValue cgicfg_take_key(std::string_view line) {
    while (!line.empty() && is_space(line.back()))
        line.remove_suffix(1);
    const auto key = std::find_if_not(line.begin(), line.end(), is_separator);
    const auto key_end = std::find_if(key, line.end(), is_separator);
    return {{key, key_end}, {std::find_if_not(key_end, line.end(), is_separator), line.end()}};
}

/// A registry line's value is three digits: the known-driver code, the class and the use.
std::optional<DriverRegistryLine> cgicfg_parse_registry(std::string_view line) {
    const auto [name, digits] = cgicfg_take_key(line.substr(registry_marker.size()));
    if (digits.size() != 3 || digits.find_first_not_of("012") != std::string_view::npos)
        return std::nullopt;
    return DriverRegistryLine{.name = std::string(name),
                              .known_code = digits[0] - '0',
                              .driver_class = static_cast<DriverClass>(digits[1] - '0'),
                              .use = static_cast<DriverUse>(digits[2] - '0')};
}

/// Writes a driver's registry line, with its line end.
void cgicfg_register_driver(std::string& text, const DriverRegistryLine& driver) {
    text.append(registry_marker)
        .append(
            formatted("%s=%d%d%d", driver.name.c_str(), driver.known_code, int(driver.driver_class), int(driver.use)))
        .append(line_end);
}

std::string config_path(std::string_view directory) {
    return path_add_backslash(directory) + "cgi.cfg";
}

std::vector<std::string> directories_to_try(const DeviceSetupState& state) {
    std::vector<std::string> directories{state.cfg_dir.str()};
    if (state.cfg_dir_known)
        return directories;
    if (!state.cfg_dir.empty())
        directories.emplace_back();
    directories.push_back({machine::current_drive, ':', '\\'});
    if (const auto directory = machine::environment("CGIPATH"))
        directories.push_back(*directory);
    return directories;
}

/// A line end or an end-of-file mark in a value would make it more than one line's value.
bool has_control_character(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char character) { return character < ' '; });
}

} // namespace

CgiConfig::CgiConfig(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
        add_line(text.substr(0, length));
        text.remove_prefix(length);
    }
}

void CgiConfig::add_line(std::string_view text) {
    if (text.starts_with(banner)) { // what stands above it is the system's
        own_lines_.insert(own_lines_.end(), kit_lines_.begin(), kit_lines_.end());
        kit_lines_.clear();
    } else if (text.starts_with(scanned_marker)) {
        drivers_scanned_ = true;
    } else if (text.starts_with(registry_marker)) {
        if (auto driver = cgicfg_parse_registry(text))
            drivers_.push_back(std::move(*driver));
    } else {
        const bool disabled = text.starts_with(disabled_marker);
        kit_lines_.push_back({std::string(text.substr(disabled ? disabled_marker.size() : 0)), disabled});
    }
}

std::optional<CgiConfig> CgiConfig::read(DeviceSetupState& state) {
    const auto text = cgicfg_open(state);
    if (!text)
        machine::beep();
    if (!text || text->empty())
        return std::nullopt;
    CgiConfig config(*text);
    return state.devices_checked ? CgiConfig(config.kit_text()) : config;
}

bool CgiConfig::write(const DeviceSetupState& state) const {
    return state.cfg_dir_known && !failed(machine::replace_file(config_path(state.cfg_dir.view()), text()));
}

std::string CgiConfig::text() const {
    std::string text;
    const auto add_lines = [&](const std::vector<CgiConfigLine>& lines) {
        for (const CgiConfigLine& line : lines)
            text.append(line.disabled ? disabled_marker : "").append(line.text);
    };
    add_lines(own_lines_);
    if (drivers_scanned_)
        text.append(scanned_marker).append(line_end);
    for (const DriverRegistryLine& driver : drivers_)
        cgicfg_register_driver(text, driver);
    text.append(banner).append(line_end);
    add_lines(kit_lines_);
    return text;
}

std::string CgiConfig::kit_text() const {
    std::string text;
    for (const CgiConfigLine& line : kit_lines_)
        text += line.text;
    return text;
}

std::optional<std::string> CgiConfig::env_or_default(std::string_view key) const {
    if (auto variable = machine::environment(str_upper(key)))
        return variable;
    return default_port(key);
}

std::optional<std::string> CgiConfig::default_port(std::string_view driver) const {
    for (const DefaultPort& row : default_ports)
        if (str_equal_ignoring_case(row.driver, driver))
            return std::string(row.port);
    int known_drivers = 0;
    for (const DriverRegistryLine& registered : drivers_) {
        if (registered.known_code == 0 || ++known_drivers > known_driver_rows)
            continue;
        if (str_equal_ignoring_case(registered.name, driver))
            return std::string(known_driver_port);
    }
    return std::nullopt;
}

std::optional<ConfigSetting> CgiConfig::get(std::string_view key) const {
    if (const auto value = env_or_default(key))
        return ConfigSetting{.value = *value, .is_fixed = true};
    if (const auto values = find_key(key); !values.empty())
        return ConfigSetting{.value = values.front(), .is_fixed = false};
    return std::nullopt;
}

std::vector<std::string> CgiConfig::find_key(std::string_view key) const {
    // Above the banner, a line the system has disabled still counts; below it, the kit's disabled lines do not.
    std::vector<std::string> values;
    for (const auto* lines : {&own_lines_, &kit_lines_})
        for (const CgiConfigLine& line : *lines)
            if (const auto parts = cgicfg_take_key(line.text);
                (!line.disabled || lines == &own_lines_) && str_equal_ignoring_case(parts.key, key))
                values.emplace_back(parts.value);
    return values;
}

ConfigChange CgiConfig::set_key(std::string_view key, std::string_view value) {
    const auto setting = get(key);
    if (setting ? str_equal_ignoring_case(setting->value, value) : value.empty())
        return ConfigChange::Unchanged;
    if ((setting && setting->is_fixed) || has_control_character(value))
        return ConfigChange::Refused;

    if (!remove_key(key, value) && !value.empty())
        own_lines_.insert(own_lines_.begin(), {std::string(key).append("=").append(value).append(line_end)});
    return ConfigChange::Changed;
}

bool CgiConfig::remove_key(std::string_view key, std::string_view value) {
    const auto has_key = [&](const CgiConfigLine& line) {
        return str_equal_ignoring_case(cgicfg_take_key(line.text).key, key);
    };
    std::erase_if(own_lines_, has_key);
    for (CgiConfigLine& line : kit_lines_) {
        if (line.disabled || !has_key(line))
            continue;
        if (str_equal_ignoring_case(cgicfg_take_key(line.text).value, value))
            return true;
        disable_line(line);
    }
    return false;
}

void CgiConfig::register_drivers(std::vector<DriverRegistryLine> drivers) {
    drivers_ = std::move(drivers);
    drivers_scanned_ = true;
}

std::optional<std::string> cgicfg_open(DeviceSetupState& state) {
    for (const std::string& directory : directories_to_try(state)) {
        if (directory.size() > state.cfg_dir.capacity)
            continue;
        if (auto text = machine::read_file(config_path(directory))) {
            state.cfg_dir = directory;
            state.cfg_dir_known = true;
            return std::move(*text);
        }
    }
    return std::nullopt;
}

bool cgicfg_restore_kit_file(DeviceSetupState& state) {
    const auto text = cgicfg_open(state);
    if (!text)
        return false;
    const std::string kit_text = CgiConfig(*text).kit_text();
    return kit_text == *text || !failed(machine::replace_file(config_path(state.cfg_dir.view()), kit_text));
}

std::string_view cgicfg_take_word(std::string_view text) {
    const auto start = std::find_if_not(text.begin(), text.end(), is_space);
    return {start, std::find_if(start, text.end(), is_space)};
}

} // namespace nuv
