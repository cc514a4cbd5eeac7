#pragma once

#include "grafmenu/shell/dialogs/text_entry.hpp"

#include <functional>

namespace nuv::grafmenu {

struct DataSet;

/// The variable whose values a real number stands for.
struct ValueOwner {
    std::reference_wrapper<DataSet> data;
    int variable;
};

/// A field for one number. The first character typed replaces the value shown.
struct NumberField {
    Place at{};
    /// The cells it takes, the end mark included.
    int width = 0;
    /// The decimals with which a real value is shown.
    int decimals = 0;
    /// Where " Correct it ", " TOO  LARGE " and the like appear.
    Place message_at{};
    /// With `FieldKind::VariableNumber`, F10 picks the variable by its name.
    FieldKind kind = FieldKind::Text;
    /// A real value of a variable: F1 reviews the variable's values, and 'LABEL' gives the value of a value label.
    std::optional<ValueOwner> owner{};
};

/// The values that an entry accepts, both ends included.
template <class Number>
struct Limits {
    Number min, max;
};

/// Asks for a whole number until it lies within the limits, starting from `shown`. Nothing after Esc.
std::optional<int> int_entry(Console& console, const NumberField& field, std::optional<int> shown, Limits<int> limits);

/// The same for a real number.
std::optional<float> real_entry(Console& console, const NumberField& field, std::optional<float> shown,
                                Limits<float> limits);

} // namespace nuv::grafmenu
