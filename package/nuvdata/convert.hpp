#pragma once

#include <optional>
#include <string>

namespace nuv::nuvdata {

/// What the command line asks for. The paths are those of Linux.
struct Conversion {
    std::string input;
    std::string output;
    bool double_precision = false;
    std::optional<std::string> case_name_column;
};

/// Makes the data file, with memory for one row and the labels. Throws ConversionError, leaving the output as it was.
void convert(const Conversion& conversion);

} // namespace nuv::nuvdata
