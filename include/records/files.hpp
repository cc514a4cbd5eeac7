#pragma once

#include "codes/graph_kind.hpp"
#include "records/devices.hpp"

namespace nuv {

/// The first four bytes of the system's own files. A letter that says what the file holds follows.
using FileSignature = std::array<u8, 4>;
inline constexpr FileSignature graph_file_signature{5, 4, 3, 6};
inline constexpr FileSignature style_file_signature{5, 5, 3, 6}; ///< of output environments too

/// The last byte of a 2D, icon or matrix graph file.
inline constexpr char graph_file_end_mark = '0';

/// An output-environment file, whole.
struct EnvFile {
    static constexpr char kind_letter = 'E';

    FileSignature signature;
    char kind;
    PageOptions page_options;
    ColourPatternTable colour_patterns;
    EnumArray<DriverClass, DeviceChoice, 3> devices;
};
static_assert(sizeof(EnvFile) == 195 && offsetof(EnvFile, devices) == 39);

} // namespace nuv
