/*
 * Loads and saves the output environment as one EnvFile record that is copied to and from disk as
 * it lies in memory. Reading first turns the file into a checked record, and only then assigns the
 * caller's page, patterns and devices, so every early return leaves them untouched. Writing builds
 * its record with the same signature and kind that the check asks for.
 */
#include "common/devices/env_file.hpp"

#include "common/files/byte_stream.hpp"
#include "platform/machine/files.hpp"
#include "records/files.hpp"

#include <algorithm>
#include <optional>

namespace nuv {
namespace {

/// The page and the patterns go into every graph file, which could not be loaded again with unknown codes.
bool is_sound(const EnvFile& file) {
    return file.signature == style_file_signature && file.kind == EnvFile::kind_letter &&
           file.page_options.orientation <= Orientation::Landscape &&
           std::ranges::max(file.colour_patterns) < fill_pattern_count;
}

/// The records of a file's contents; nothing when they are short or of another kind.
std::optional<EnvFile> envfile_read_records(std::string_view contents) {
    // A longer file is accepted: the record is taken from the front and the rest is ignored.
    if (contents.size() < sizeof(EnvFile))
        return std::nullopt;
    const auto file = ByteReader(contents).read<EnvFile>();
    if (!is_sound(file))
        return std::nullopt;
    return file;
}

} // namespace

ErrorNumber envfile_read(std::string_view name, PageOptions& page_options, ColourPatternTable& colour_patterns,
                         DeviceChoices& devices) {
    const auto contents = machine::read_file(name);
    if (!contents)
        return ErrorNumber::FindFile;
    const auto records = envfile_read_records(*contents);
    if (!records)
        return ErrorNumber::ReadFile;
    const EnvFile& file = *records;

    page_options = file.page_options;
    colour_patterns = file.colour_patterns;
    // A device's choice is taken over whole, with its output as well as its driver, or not at all.
    for (const DriverClass driver_class : all_driver_classes)
        if (!file.devices[driver_class].driver_name.empty())
            devices[driver_class] = file.devices[driver_class];
    return ErrorNumber::None;
}

ErrorNumber envfile_write(std::string_view name, const PageOptions& page_options,
                          const ColourPatternTable& colour_patterns, const DeviceChoices& devices) {
    const EnvFile contents{style_file_signature, EnvFile::kind_letter, page_options, colour_patterns, devices};
    auto file = machine::File::replace(name);
    if (!file)
        return ErrorNumber::CreateFile;
    // Closing counts as part of writing, so an error that shows up only there is reported too.
    if (failed(file->write(machine::bytes_of(contents))) || failed(file->close()))
        return ErrorNumber::WriteFile;
    return ErrorNumber::None;
}

} // namespace nuv
