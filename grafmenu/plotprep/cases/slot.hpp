#pragma once

#include "grafmenu/plotprep/categories/categories.hpp"
#include "records/option_values.hpp"

#include <array>
#include <span>

namespace nuv::grafmenu {

/// One variable of the graph and what the passes over the cases have learnt of it.
struct Slot {
    /// The data file's variable, counted from 1.
    int variable = 1;
    /// The range of its values. Categories keep their own, widened range.
    ValueRange range{};
    /// The user's option that divides it; null when it is not categorised.
    CategoryOption* rule = nullptr;
    /// Boundaries hold from `categ_from_option_text` on, the other kinds from `categ_setup_slot`.
    CategoryRecord categories{};
};

/// Takes a row of values into the ranges of its slots.
inline void widen_ranges(std::span<Slot> slots, std::span<const float> row) {
    for (std::size_t column = 0; column < slots.size(); ++column)
        slots[column].range.include(row[column]);
}

/// Takes the counted values among the first `size` into a range, in their order. Most blocks of a long pass hold no new
/// extreme, and are only looked at, over the whole array so that the compiler can take several values at once.
template <std::size_t Size>
void include_counted(ValueRange& range, const std::array<float, Size>& values, int size,
                     const std::array<bool, Size>& counted) {
    // A value that does not count, or lies past the size, may send the block the long way too, which changes nothing.
    int beyond = 0;
    for (const float value : values)
        beyond |= (value < range.min) | (value > range.max);
    if (beyond == 0)
        return;
    for (int i = 0; i < size; ++i)
        if (counted[i])
            range.include(values[i]);
}

/// The range that holds the values of all these slots.
inline ValueRange merged_range(std::span<const Slot> slots) {
    ValueRange range;
    for (const Slot& slot : slots)
        range.include(slot.range);
    return range;
}

} // namespace nuv::grafmenu
