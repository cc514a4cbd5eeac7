#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Numbers written into fields of a fixed width, and read back from typed text.
namespace nuv {

/// How a number is written into its field.
struct NumberLayout {
    int width = 8;
    int decimals = 0;
    int significant_digits = 7;        ///< At most 20; further digits show as "0".
    bool always_sign = false;          ///< "+" before values of 0 and above.
    bool bare_integers = false;        ///< Integral values have neither point nor decimals.
    bool unpadded = false;             ///< No blanks before the number, so the text may be shorter than the width.
    bool wide_fractions = false;       ///< Values below 1 use the whole width for their decimals.
    bool negative_exponents = false;   ///< Values below 0.1 that do not fit are written like ".12E-3".
    bool blank_trailing_zeros = false; ///< Trailing zeros of the decimals show as blanks.
};

/// Writes a value: in the fixed form where it fits, else like "12E6", else as stars.
std::string numconv_put_real(double value, const NumberLayout& layout);

/// Writes an integer; one that is too wide for the field is written as a real.
std::string numconv_put_long(std::int32_t value, const NumberLayout& layout);

/// What a number that is read may be like. Blanks may stand before it, and E, e, D or d starts an exponent.
struct NumberSyntax {
    bool integer = false; ///< Only digits, up to 2147483647.
};

/// Why no number could be read.
enum class NumberError {
    None = 0,
    Empty = -1,
    NotANumber = -2,
    LoneSign = -3,
    IntegerTooLarge = -4,
    TooManyDigits = -5,
    ExponentMissing = -6,
    ExponentTooLarge = -7,
    Overflow = -8,
};

/// A number read from a text.
struct ParsedNumber {
    NumberError error = NumberError::None;
    double value = 0;    ///< Exact for an integer.
    std::size_t end = 0; ///< The index of the first character behind the number, or of the one that is wrong.

    bool ok() const { return error == NumberError::None; }
};

/// Reads the first number of a text. What follows the number is left to the caller.
ParsedNumber numconv_parse(std::string_view text, const NumberSyntax& syntax = {});

} // namespace nuv
