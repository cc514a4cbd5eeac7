#pragma once

#include "grafmenu/shell/data/value_span.hpp"
#include "grafmenu/shell/dialogs/text_entry.hpp"

namespace nuv::grafmenu {

/// What a list of numbers and ranges, such as "1-5 8 10" or "*" for all, may hold.
struct NumberListRules {
    int max_count = 0;
    /// The numbers run from 1 to this.
    int max_value = 0;
};

/// How the entry of a number list ended.
struct NumberListAnswer {
    /// Enter, Esc or F10.
    KeyCode key{};
    /// After Enter, the numbers in the order given, ranges expanded.
    std::vector<int> numbers{};
};

/// Edits a list until it is sound, or until Esc or F10. Errors show at the right end of `message_row`.
NumberListAnswer numlist_entry(Console& console, TextField& field, NumberListRules rules, int message_row);

/// The numbers at the start of a list of category boundaries.
struct BoundaryList {
    std::vector<float> values{};
    /// Where something that is no number stands, counted from 0.
    std::optional<int> unexpected{};
};

/// Reads up to 75 category boundaries from the first 151 characters of a list. A number that reaches the 151st
/// character is not read.
BoundaryList read_boundaries(std::string_view text);

/// The entry of category boundaries.
struct CutPointsField {
    std::string_view title{};
    std::string text{};
    int max_count = 0;
    /// The values of the variable that the boundaries divide: at least one category must be able to hold one.
    std::optional<ValueSpan> values{};
};

/// Accepted boundaries, as typed and as numbers.
struct CutPoints {
    std::string text;
    std::vector<float> values;
};

/// Asks at the bottom of the screen for at least three ascending boundaries, which must not all lie below the values
/// nor the first at or above them. Nothing after Esc or an empty text.
std::optional<CutPoints> cut_points_entry(Console& console, const CutPointsField& field);

} // namespace nuv::grafmenu
