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
    bool zero_fill = false;            ///< Bare integers without a sign are padded with "0".
    bool negative_exponents = false;   ///< Values below 0.1 that do not fit are written like ".12E-3".
    bool blank_trailing_zeros = false; ///< Trailing zeros of the decimals show as blanks.
    char own_missing_mark = ' ';       ///< What fills the field for missing code 4.
};

/// Writes a value: in the fixed form where it fits, else like "12E6", else as stars. A missing value shows its mark.
std::string numconv_put_real(double value, const NumberLayout& layout);

/// Writes an integer; one that is too wide for the field is written as a real.
std::string numconv_put_long(std::int32_t value, const NumberLayout& layout);

/// Widens a float. A missing float becomes the missing double of the same code.
double numconv_float_to_double(float value);

/// The missing double of a code 1..999.
double numconv_make_missing(int code);

/// 0 for a value that is not missing, else its code 1..5; higher codes count as 1.
int numconv_missing_code(double value);

/// What may stand before and in a number that is read.
struct NumberSyntax {
    bool integer = false;       ///< Only digits, up to 2147483647.
    bool skip_blanks = true;    ///< Blanks may stand before the number.
    bool exponent = true;       ///< E, e, D or d starts an exponent.
    bool skip_anything = false; ///< Other characters may stand before the number.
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
