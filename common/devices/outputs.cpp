/*
 * Translates between the output text in the configuration and the output fields of a device
 * record. Names are split into a base and an extension, cut to the room in the record and, for a
 * numbered series, rebuilt with three digits between the two. cgicfg_read_output fills a record
 * from the configuration. cgicfg_store_output and cgicfg_advance_number go the other way: they
 * settle the record's number first and then store the name that results from it.
 */
#include "common/devices/outputs.hpp"

#include "common/devices/driver_classes.hpp"
#include "common/text/paths.hpp"
#include "common/text/strings.hpp"
#include "platform/machine/directories.hpp"

#include <algorithm>

namespace nuv {

namespace {

// Numbers are taken modulo this limit, so they stay within the three digits that a name has for
// them.
constexpr int number_limit = 1000;
constexpr std::size_t number_digits = 3;
// Five characters and three digits fill the eight that a DOS file name may have before its
// extension.
constexpr std::size_t numbered_stem_length = 5;
constexpr std::size_t extension_length = 4; // with its dot
/// The room that a device record leaves for a name before its extension.
constexpr std::size_t longest_base = decltype(DeviceChoice::output_name)::capacity - extension_length;

/// An output name's first word in two parts.
struct OutputName {
    std::string base, extension;
};

// The extension keeps its dot and at most three letters: ".jpeg" becomes ".jpe". The directory
// stays in the base.
OutputName cgicfg_split_name(std::string_view text) {
    const PathParts parts = path_split(cgicfg_take_word(text));
    return {std::string(parts.directory).append(parts.stem), std::string(parts.extension.substr(0, extension_length))};
}

std::string default_extension(DriverClass driver_class) {
    return "." + std::string(driver_class_names[driver_class].extension);
}

/// What stands before and after the digits of a numbered name.
OutputName cgicfg_numbered_pattern(std::string_view text, DriverClass driver_class) {
    const OutputName name = cgicfg_split_name(text);
    // The base is cut by three more characters than usual, so that it still fits the record once
    // the digits are added.
    const std::string base = name.base.substr(0, longest_base - number_digits);
    const std::size_t directory_length = path_split(base).directory.size();
    // The directory does not count towards the five characters: "C:\OUT\report.cgm" gives the base
    // "C:\OUT\repor". An extension that is only a dot is replaced by that of the class, as a
    // missing one is.
    return {base.substr(0, directory_length + numbered_stem_length),
            name.extension.size() > 1 ? name.extension : default_extension(driver_class)};
}

/// The number that a file name holds from `position` on, or nothing where three digits do not stand there.
std::optional<int> cgicfg_name_number(std::string_view name, std::size_t position) {
    // The position is limited to the name's length because substr throws beyond the end. A name
    // that is too short then yields fewer than three characters and is turned down below.
    const std::string digits(name.substr(std::min(position, name.size()), number_digits));
    if (digits.size() != number_digits || !std::all_of(digits.begin(), digits.end(), is_digit))
        return std::nullopt;
    return std::stoi(digits);
}

/// Writes a number of 0..999 into a name as three digits with leading zeros.
void cgicfg_put_number(std::string& name, std::size_t position, int number) {
    name.replace(position, number_digits, formatted("%03d", number));
}

/// The highest number that an existing file has, or 0.
int cgicfg_highest_number(const OutputName& pattern) {
    // The names found carry no directory, so the digits are looked for after the file-name part of
    // the base alone.
    const std::size_t position = path_file_name(pattern.base).size();
    int highest = 0;
    // The question marks also match letters. With the base "repor", a file "reporter.cgm" is found
    // but holds no number and is passed over.
    for (const auto& file : machine::find_files(pattern.base + "???" + pattern.extension))
        if (const std::optional<int> number = cgicfg_name_number(file.name, position))
            highest = std::max(highest, *number);
    return highest;
}

// Metafile drivers share one key, METAOUTPUT, apart from DXFTEXT. That one and the drivers of the
// other classes have their output under their own name.
std::string_view cgicfg_output_key(const DeviceRecord& device, DriverClass driver_class) {
    const std::string_view driver = device.choice.driver_name.view();
    return driver_class == DriverClass::Metafile && !str_equal_ignoring_case(driver, "DXFTEXT") ? "METAOUTPUT" : driver;
}

ConfigChange store_current_output(CgiConfig& config, const DeviceRecord& device, DriverClass driver_class) {
    return config.set_key(cgicfg_output_key(device, driver_class), cgicfg_current_output(device, driver_class));
}

void cgicfg_start_numbering(DeviceRecord& device, DriverClass driver_class) {
    // With files up to 041 the series starts at 42, with none at 1, and after 999 at 0.
    const int highest = cgicfg_highest_number(cgicfg_numbered_pattern(device.choice.output_name.view(), driver_class));
    device.sequence_start = device.sequence_number = std::int16_t((highest + 1) % number_limit);
}

} // namespace

OutputKind cgicfg_output_kind(std::string_view name) {
    const std::string text = str_upper(name);
    if (text.empty() || text == "PRN" || text == "AUX" || text == "LPT1" || text == "COM1")
        return OutputKind::StandardPort;
    // LPT1 and COM1 have been dealt with above, so this catches names such as LPT2 or COM3.
    const bool is_numbered_port =
        text.size() == 4 && (text.starts_with("LPT") || text.starts_with("COM")) && is_digit(text.back());
    return is_numbered_port || text == "CON" || text == "NUL" ? OutputKind::OtherPort : OutputKind::File;
}

std::string cgicfg_complete_name(std::string_view name, DriverClass driver_class) {
    if (!path_split(name).extension.empty())
        return std::string(name);
    // The cut leaves room for the dot and three letters that are added here.
    return std::string(name.substr(0, longest_base)) + default_extension(driver_class);
}

std::string cgicfg_numbered_name(std::string_view name, int number, DriverClass driver_class) {
    const OutputName pattern = cgicfg_numbered_pattern(name, driver_class);
    // The zeros only hold the place of the digits, which are written over them: 7 becomes "007".
    std::string numbered = pattern.base + std::string(number_digits, '0') + pattern.extension;
    cgicfg_put_number(numbered, pattern.base.size(), number);
    return numbered;
}

std::string cgicfg_current_output(const DeviceRecord& device, DriverClass driver_class) {
    const std::string_view name = device.choice.output_name.view();
    return device.choice.sequencing ? cgicfg_numbered_name(name, device.sequence_number, driver_class)
                                    : std::string(name);
}

void cgicfg_read_output(const CgiConfig& config, DeviceRecord& device, DriverClass driver_class) {
    // Everything but the driver and the driver count goes back to its default, so no old output or
    // numbering survives the early returns below. The new record is built in full before it is
    // assigned, which is why it may read from the old one.
    device = {.driver_count = device.driver_count, .choice = {.driver_name = device.choice.driver_name}};
    if (device.choice.driver_name.empty())
        return;
    const auto setting = config.get(cgicfg_output_key(device, driver_class));
    if (!setting)
        return;
    const auto [base, extension] = cgicfg_split_name(setting->value);
    device.fixed_output = setting->is_fixed;
    device.choice.output_mode = cgicfg_output_kind(base + extension);
    // A base may use the room that a short extension leaves: with ".ps" it can be one character
    // longer than longest_base. For a standard port the name stays as the reset left it.
    if (device.choice.output_mode != OutputKind::StandardPort)
        device.choice.output_name = base.substr(0, longest_base + extension_length - extension.size()) + extension;
}

ConfigChange cgicfg_store_output(CgiConfig& config, const DeviceRecord& old, DeviceRecord& changed,
                                 DriverClass driver_class) {
    const DeviceChoice &before = old.choice, &after = changed.choice;
    const bool same_name = str_equal_ignoring_case(before.output_name.view(), after.output_name.view());
    if (!str_equal_ignoring_case(before.driver_name.view(), after.driver_name.view()))
        return ConfigChange::Refused;
    // A fixed output accepts only a request that leaves the name as it is and asks for no
    // numbering, and even then nothing is written.
    if (old.fixed_output)
        return after.sequencing || !same_name ? ConfigChange::Refused : ConfigChange::Unchanged;
    // Going from one standard port to another, such as PRN to LPT1, counts as no change.
    if (before.output_mode == OutputKind::StandardPort && after.output_mode == OutputKind::StandardPort)
        return ConfigChange::Unchanged;

    // A series that goes on under the same name keeps its place: at 7 it stays at 7. A new name,
    // or numbering just switched on, looks at the existing files instead. Either must happen
    // before the store, which builds the name from the sequence number.
    if (after.sequencing && before.sequencing && same_name) {
        changed.sequence_start = old.sequence_start;
        changed.sequence_number = old.sequence_number;
    } else if (after.sequencing) {
        cgicfg_start_numbering(changed, driver_class);
    }
    return store_current_output(config, changed, driver_class);
}

ConfigChange cgicfg_advance_number(CgiConfig& config, DeviceRecord& device, DriverClass driver_class) {
    // Only the current number moves; sequence_start still tells where the series began.
    device.sequence_number = std::int16_t((device.sequence_number + 1) % number_limit);
    return store_current_output(config, device, driver_class);
}

} // namespace nuv
