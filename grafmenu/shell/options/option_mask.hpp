/*
 * Keeps a set of options as the bits of one 64-bit word, so that union and membership cost a
 * single operation and the order of adding is lost.
 */
#pragma once

#include "records/option_values.hpp"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace nuv::grafmenu {

/// A set of options, such as those that a graph offers.
class OptionMask {
public:
    constexpr OptionMask() = default;
    constexpr OptionMask(std::initializer_list<Option> options) {
        for (const Option option : options)
            set(option, true);
    }

    constexpr bool has(Option option) const { return (bits_ & bit(option)) != 0; }
    constexpr void set(Option option, bool member) { bits_ = member ? bits_ | bit(option) : bits_ & ~bit(option); }
    constexpr OptionMask operator|(OptionMask other) const {
        other.bits_ |= bits_;
        return other;
    }

    /// The members in the order of their numbers.
    std::vector<Option> list() const {
        std::vector<Option> options;
        // Takes the lowest set bit, then clears it with `rest & (rest - 1)`: bits 0b10100 give
        // options 3 and 5.
        for (std::uint64_t rest = bits_; rest != 0; rest &= rest - 1)
            options.push_back(static_cast<Option>(std::countr_zero(rest) + 1));
        return options;
    }

private:
    // Option numbers start at 1, which is bit 0. A number outside 1 to 64 would make the shift
    // undefined.
    static constexpr std::uint64_t bit(Option option) { return std::uint64_t{1} << (static_cast<int>(option) - 1); }

    std::uint64_t bits_ = 0;
};

} // namespace nuv::grafmenu
