#pragma once

#include "grafmenu/shell/data/data_set.hpp"

#include <optional>

namespace nuv::grafmenu {

class Console;

/// Where the list of a variable's values stands and how many it can take.
struct ValueReviewOptions {
    int row = 3;
    int column = 50;
    int max_height = 20;
    bool selectable = true;
    int workspace_bytes = 60000; ///< A value takes 4 bytes, or 14 with labels.
};

/// Lists the distinct values of a variable in the selected cases. The result is the value picked, if one was.
std::optional<float> categ_review_values(Console& console, DataSet& data, int variable,
                                         const ValueReviewOptions& options = {});

} // namespace nuv::grafmenu
