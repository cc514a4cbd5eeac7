#include "common/devices/driver_registry.hpp"

#include "common/devices/driver_classes.hpp"
#include "common/text/paths.hpp"
#include "common/text/strings.hpp"
#include "platform/machine/files.hpp"

#include <algorithm>

namespace nuv {

namespace {

constexpr std::ptrdiff_t max_drivers_of_class = 16;

/// Where a driver file states its class.
constexpr std::size_t class_field_offset = 10;
constexpr std::size_t class_field_width = 10;

struct KnownDriver {
    std::string_view name;
    std::size_t file_size;
    int code;
};

constexpr KnownDriver known_drivers[] = {
    {"CGIPOST", 36620, 1},
    {"ROLAND", 23800, 2},
};

int cgicfg_known_driver(std::string_view name, std::size_t file_size) {
    for (const KnownDriver& known : known_drivers)
        if (str_equal_ignoring_case(known.name, name) && known.file_size == file_size)
            return known.code;
    return 0;
}

/// Nothing for a file that cannot be read or is no printer, plotter or metafile driver.
std::optional<DriverRegistryLine> classify_driver(std::string_view path) {
    const std::string file = machine::read_file(path).value_or("");
    if (file.size() < class_field_offset + class_field_width)
        return std::nullopt;
    const auto stated = cgicfg_take_word(std::string_view(file).substr(class_field_offset, class_field_width));
    const auto name = path_split(path).stem.substr(0, decltype(DeviceChoice::driver_name)::capacity);
    for (const DriverClass driver_class : all_driver_classes)
        if (stated.starts_with(driver_class_names[driver_class].key))
            return DriverRegistryLine{.name = std::string(name),
                                      .known_code = cgicfg_known_driver(name, file.size()),
                                      .driver_class = driver_class};
    return std::nullopt;
}

/// The installed drivers, the file's last one first, with the preferred ones marked. The environment, when it names
/// a driver, leaves no other in that class.
std::vector<DriverRegistryLine> installed_drivers(const CgiConfig& config) {
    std::vector<DriverRegistryLine> drivers;
    for (const std::string& value : config.find_key("DRIVER")) {
        auto driver = classify_driver(cgicfg_take_word(value));
        if (!driver)
            continue;
        const auto preferred = config.get(driver_class_names[driver->driver_class].key);
        if (preferred && str_equal_ignoring_case(cgicfg_take_word(preferred->value), driver->name))
            driver->use = preferred->is_fixed ? DriverUse::CurrentByEnvironment : DriverUse::Current;
        else if (preferred && preferred->is_fixed)
            continue;
        drivers.insert(drivers.begin(), std::move(*driver));
    }
    return drivers;
}

/// Drops a class's last spare drivers while it has too many.
void limit_class(std::vector<DriverRegistryLine>& drivers, DriverClass driver_class) {
    const auto of_class = [&](const DriverRegistryLine& driver) { return driver.driver_class == driver_class; };
    auto surplus = std::count_if(drivers.begin(), drivers.end(), of_class) - max_drivers_of_class;
    for (auto driver = drivers.end(); surplus > 0 && driver != drivers.begin();) {
        --driver;
        if (of_class(*driver) && !driver->is_current()) {
            driver = drivers.erase(driver);
            --surplus;
        }
    }
}

/// Makes a class's first driver current when none is. A key that names a missing driver then names this one.
void ensure_current_driver(CgiConfig& config, DriverClass driver_class) {
    DriverRegistryLine* first = nullptr;
    for (DriverRegistryLine& driver : config.drivers()) {
        if (driver.driver_class != driver_class)
            continue;
        if (driver.is_current())
            return;
        first = first ? first : &driver;
    }
    if (!first)
        return;
    first->use = DriverUse::Current;
    if (const std::string_view key = driver_class_names[driver_class].key; config.get(key))
        config.set_key(key, first->name);
}

} // namespace

void cgicfg_scan_drivers(CgiConfig& config) {
    if (config.drivers_scanned())
        return;
    std::vector<DriverRegistryLine> drivers = installed_drivers(config);
    for (const DriverClass driver_class : all_driver_classes)
        limit_class(drivers, driver_class);
    config.register_drivers(std::move(drivers));
    for (const DriverClass driver_class : all_driver_classes)
        ensure_current_driver(config, driver_class);
}

ConfigChange cgicfg_select_driver(CgiConfig& config, DriverClass driver_class, std::string_view name) {
    const auto drivers = config.drivers();
    const auto chosen = std::find_if(drivers.begin(), drivers.end(), [&](const DriverRegistryLine& driver) {
        return driver.driver_class == driver_class && str_equal_ignoring_case(driver.name, name);
    });
    if (chosen == drivers.end())
        return ConfigChange::Refused;

    const ConfigChange change = config.set_key(driver_class_names[driver_class].key, name);
    if (change == ConfigChange::Refused || chosen->is_current())
        return change;
    for (DriverRegistryLine& driver : drivers)
        if (driver.driver_class == driver_class)
            driver.use = &driver == &*chosen ? DriverUse::Current : DriverUse::Spare;
    return ConfigChange::Changed;
}

} // namespace nuv
