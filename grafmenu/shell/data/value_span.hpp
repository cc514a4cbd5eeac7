#pragma once

#include "grafmenu/shell/data/data_set.hpp"

#include <optional>

namespace nuv::grafmenu {

class Console;

/// The lowest and the highest value that a variable takes.
struct ValueSpan {
    float lowest = 0, highest = 0;
};

/// The range of a variable over the cases of the data file, missing values left out. Nothing when it has no value, or
/// the user stops the reading or the file fails.
std::optional<ValueSpan> variable_value_span(Console& console, const DataSet& data, int variable);

} // namespace nuv::grafmenu
