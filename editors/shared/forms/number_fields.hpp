#pragma once

#include "common/forms/fields.hpp"

/// Fields for numbers. A digit starts the number anew; other keys edit the old one. A value is stored only when its
/// text is changed, so a float that its field shows cut keeps its precision.
namespace nuv::editors {

/// A number without a sign, 0..255 for a byte.
FormField byte_field(IntegerRef value);

/// A whole number; "-" turns its sign.
FormField word_field(IntegerRef value);

/// A few digits that stand at the right of their slots, so that 63 in "__._" reads " 6.3". It is always typed anew.
FormField integer_field(IntegerRef value);

/// A float, shown with 7 significant digits.
FormField float_field(le::f32& value);

/// A float that may be missing: the field is then empty. Ctrl-Backspace empties it.
FormField optional_float_field(le::f32& value);

/// A float's 7 significant digits without an exponent and without trailing zeros: "0.00012345", "123456800".
std::string field_float_format(float value);

} // namespace nuv::editors
