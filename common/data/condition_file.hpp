#pragma once

#include "common/data/container.hpp"

#include <string>
#include <vector>

namespace nuv {

/// A saved case selection condition: its text and its compiled form.
struct StoredCondition {
    std::string header;
    std::string text;
    bool include = true;
    bool recompile = false; ///< The text is to be compiled anew, whatever the codes say.
    std::vector<double> constants;
    std::vector<std::int16_t> codes;
};

/// Reads the body of a selection-condition file. The counts are checked, the codes are not. Throws DataFileError.
StoredCondition condfile_read_program(const Container& file);

/// The whole condition file for a data file of that shape.
std::string condfile_bytes(const StoredCondition& condition, ContainerShape data_shape);

} // namespace nuv
