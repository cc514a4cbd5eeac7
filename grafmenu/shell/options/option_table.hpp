#pragma once

#include "records/option_values.hpp"

#include <span>
#include <string_view>
#include <variant>

/// Reaches the options by number, for the code that treats them all alike.
namespace nuv::grafmenu {

/// A ChoiceOption of any kind.
struct ChoiceRef {
    std::uint8_t* current;
    int count;
};

/// An option's field in an OptionValues.
using OptionRef = std::variant<Flag*, ShortOption*, LongOption*, RealOption*, ChoiceRef, TextOption*>;

OptionRef option_field(OptionValues& values, Option option);

/// The option's block, as a user graph file holds it.
std::span<u8> option_bytes(OptionValues& values, Option option);

/// The option's line on the screen; its first character is its hot key.
std::string_view option_text(Option option);

/// The text of choice `number`, counted from 1, of a choice option.
std::string_view choice_text(Option option, int number);

/// Values that come from outside the program, with all that no OPTIONS screen could have entered put back to its
/// default. The ranges that depend on the data file are left to `fit_options_to_data`.
OptionValues sanitised(OptionValues stored);

} // namespace nuv::grafmenu
