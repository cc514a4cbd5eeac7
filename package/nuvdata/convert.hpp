#pragma once

#include "package/nuvdata/summary.hpp"

#include <optional>
#include <string>
#include <vector>

namespace nuv::nuvdata {

/// What the command line asks for. The paths are those of Linux.
struct Conversion {
    std::string input;
    std::string output;
    bool double_precision = false;
    std::optional<std::string> case_name_column;
    /// Entries that stand for a missing value, beside the empty one and NA.
    std::vector<std::string> missing_entries;
};

/// Makes the data file, with memory for one row and the labels. Throws ConversionError, leaving the output as it was.
Summary convert(const Conversion& conversion);

} // namespace nuv::nuvdata
