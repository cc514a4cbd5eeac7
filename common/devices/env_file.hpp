#pragma once

#include "codes/error_number.hpp"
#include "common/devices/device_set.hpp"

namespace nuv {

/// The output environment that is loaded at the start.
inline constexpr std::string_view default_env_file_name = "config.env";

/// What holds without an output-environment file.
inline constexpr PageOptions default_page_options{
    .orientation = Orientation::Portrait, .origin_x = 0.0f, .origin_y = 5.0f, .width = 100.0f, .height = 100.0f};
inline constexpr ColourPatternTable default_colour_patterns{0, 1, 8, 19, 13, 6, 18, 2, 0, 3, 5, 20, 31, 4, 7, 9};

/// Reads an output-environment file. A device for which it names no driver keeps its choice. After a failure nothing
/// is changed: FindFile when the file cannot be opened, ReadFile when it is short or of another kind.
[[nodiscard]] ErrorNumber envfile_read(std::string_view name, PageOptions& page_options,
                                       ColourPatternTable& colour_patterns, DeviceChoices& devices);

/// Writes one. After a failure an existing file is as it was.
[[nodiscard]] ErrorNumber envfile_write(std::string_view name, const PageOptions& page_options,
                                        const ColourPatternTable& colour_patterns, const DeviceChoices& devices);

} // namespace nuv
