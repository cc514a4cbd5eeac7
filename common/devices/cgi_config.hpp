#pragma once

#include "records/devices.hpp"

#include <optional>
#include <vector>

/// "cgi.cfg" belongs to the graphics kit. The system puts its own lines above a banner and disables the kit's lines
/// behind a marker, so that the kit sees the user's choices and the file can be given back as it was.
namespace nuv {

/// What came of a change to the configuration.
enum class ConfigChange { Unchanged, Changed, Refused };

/// The value of a key.
struct ConfigSetting {
    std::string value;
    bool is_fixed; ///< it comes from the environment or is a driver's default port, and cannot be changed
};

/// Whether a driver is the current one of its class, and why.
enum class DriverUse : u8 { Spare, Current, CurrentByEnvironment };

/// An installed driver, as its registry line records it.
struct DriverRegistryLine {
    std::string name;
    int known_code = 0; ///< not 0 for a recognised driver, whose output is fixed to AUX
    DriverClass driver_class{};
    DriverUse use = DriverUse::Spare;

    bool is_current() const { return use != DriverUse::Spare; }
};

/// The contents of "cgi.cfg". Changes stay in memory until `write`.
class CgiConfig {
public:
    /// Takes a file's text apart.
    explicit CgiConfig(std::string_view text);

    /// Finds and reads the file; when `devices_checked` asks for a rebuild, without the system's changes.
    /// Nothing when it is empty or, with a beep, not found.
    static std::optional<CgiConfig> read(DeviceSetupState& state);
    /// Replaces the file safely; false when that fails.
    [[nodiscard]] bool write(const DeviceSetupState& state) const;

    /// The file's text with the system's changes, and without them.
    std::string text() const;
    std::string kit_text() const;

    /// A key's value from the environment, the default ports or the file, in this order.
    std::optional<ConfigSetting> get(std::string_view key) const;
    /// The values of all the file's lines with a key, in their order.
    std::vector<std::string> find_key(std::string_view key) const;
    /// Gives a key a value; an empty value removes it. Refused when another value is fixed, or this one holds a control
    /// character.
    ConfigChange set_key(std::string_view key, std::string_view value);

    /// The registry of drivers, in the order in which they are offered. `cgicfg_load_devices` fills it.
    std::span<const DriverRegistryLine> drivers() const { return drivers_; }
    std::span<DriverRegistryLine> drivers() { return drivers_; }
    bool drivers_scanned() const { return drivers_scanned_; }
    /// Replaces the registry and notes that the drivers have been scanned.
    void register_drivers(std::vector<DriverRegistryLine> drivers);

private:
    struct CgiConfigLine {
        std::string text; ///< with its line end, if it has one
        bool disabled = false;
    };

    void add_line(std::string_view text);
    /// Keeps a kit's line in the file behind the disabled marker, where the kit does not see it.
    static void disable_line(CgiConfigLine& line) { line.disabled = true; }
    /// A key's value from the environment, else its default port; such a value cannot be changed.
    std::optional<std::string> env_or_default(std::string_view key) const;
    /// A driver's default port: from the table, or AUX for the first two recognised drivers.
    std::optional<std::string> default_port(std::string_view driver) const;
    /// Takes the key out of the system's lines and disables the kit's lines of it, up to one that holds `value`.
    /// Tells whether such a line was met.
    bool remove_key(std::string_view key, std::string_view value);

    std::vector<CgiConfigLine> own_lines_, kit_lines_;
    std::vector<DriverRegistryLine> drivers_;
    bool drivers_scanned_ = false;
};

/// The text of "cgi.cfg". Until its directory is known, one that the user has put into `cfg_dir` is tried, then the
/// current one, the drive's root and CGIPATH; the first that has the file is remembered.
std::optional<std::string> cgicfg_open(DeviceSetupState& state);

/// Takes the system's changes out of the file again; false when it cannot be read or written.
bool cgicfg_restore_kit_file(DeviceSetupState& state);

/// A text's first word, which ends at a blank or a control character.
std::string_view cgicfg_take_word(std::string_view text);

} // namespace nuv
