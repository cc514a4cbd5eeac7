#pragma once

#include "common/data/data_file.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nuv {

/// One variable of a data file to be written. Texts are cut to what the format holds.
struct VariableDescription {
    std::string name;
    std::string label;
    /// A number that stands for a missing value. Without one, the missing mark, which is missing anyway.
    double missing_code = missing_mark_double(1);
    std::vector<ValueLabel> value_labels;
};

/// Everything about a data file to be written, apart from its cases.
struct DataFileDescription {
    std::string header;
    std::vector<VariableDescription> variables;
    int case_count = 0;
    int value_bytes = 4;
    int case_name_bytes = 0;
};

/// The bytes of a raw data file up to its first case.
std::string datafile_front(const DataFileDescription& description);

/// Appends one case, a value per variable, to `bytes`.
void datafile_append_case(std::string& bytes, const DataFileDescription& description, std::string_view name,
                          std::span<const double> values);

} // namespace nuv
