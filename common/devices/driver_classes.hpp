#pragma once

#include "records/devices.hpp"

namespace nuv {

/// The names that go with a class of driver.
struct DriverClassNames {
    std::string_view key;          ///< names the current driver in "cgi.cfg", and the class in a driver file
    std::string_view default_file; ///< offered when the output is sent to a file
    std::string_view extension;    ///< given to an output file that has none
};

inline constexpr EnumArray<DriverClass, DriverClassNames, 3> driver_class_names{{{
    {"PRINTER", "printfil.prt", "prt"},
    {"PLOTTER", "plottfil.plt", "plt"},
    {"METAFIL", "metafile.cgm", "cgm"},
}}};

} // namespace nuv
