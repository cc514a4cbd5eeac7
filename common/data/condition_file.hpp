#pragma once

#include "common/data/container.hpp"

#include <string>
#include <vector>

namespace nuv {

/// A case selection condition as a file holds it: its header, its text and its compiled form.
struct ConditionFile {
    std::string header;
    std::string text;
    bool include = true;
    bool recompile = false; ///< The text is to be compiled anew, whatever the codes say.
    std::vector<double> constants;
    std::vector<std::int16_t> codes;
};

/// Reads the body of a selection-condition file. The counts are checked, the codes are not. Throws DataFileError.
ConditionFile condfile_read_program(const Container& file);

/// Appends the compiled program and its text, as they follow the sections of a condition file.
void condfile_write_program(std::string& bytes, const ConditionFile& condition, int value_bytes);

/// The whole condition file for a data file of that shape.
std::string condfile_bytes(const ConditionFile& condition, ContainerShape data_shape);

} // namespace nuv
