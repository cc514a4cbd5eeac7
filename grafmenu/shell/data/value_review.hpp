#pragma once

#include "grafmenu/shell/data/data_set.hpp"
#include "grafmenu/shell/dialogs/list_view.hpp"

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
    /// Shows the list that the last review of the same variable left, without reading the cases again.
    bool reuse = false;
};

/// What the last review found, so that the next one can show it again where the user left it.
struct ValueReviewState {
    int variable = 0;
    std::vector<float> values;
    /// A label for each value, empty for one without; no labels at all when the variable has none.
    std::vector<ValueLabel> labels;
    ListAxis rows;
};

/// A value that the user picked, with its labels.
struct PickedValue {
    float value = 0;
    std::string label;      ///< Up to 8 characters; empty when the value has none.
    std::string long_label; ///< Empty when the value has none.
};

/// How a review ended. The code is that of the front end's other screens, which test its bits.
struct ReviewResult {
    static constexpr int left = -1;      ///< Esc, or a long label that could not be read.
    static constexpr int not_read = 254; ///< The reading was stopped or failed, or there was no case.
    static constexpr int picked = 1, labelled = 2, long_labelled = 4;

    int code = left;
    std::optional<PickedValue> value; ///< Whenever the code says that a value was picked.
};

/// Lists the distinct values of a variable in the selected cases and lets the user pick one.
ReviewResult categ_review_values(Console& console, DataSet& data, int variable, ValueReviewState& state,
                                 const ValueReviewOptions& options = {});

} // namespace nuv::grafmenu
