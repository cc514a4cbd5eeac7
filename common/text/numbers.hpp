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
    bool zero_fill = false;            ///< An integral value without a sign is filled with "0" on the left.
    bool advance_full_width = false;   ///< Unpadded, the position still moves on by the whole width.
    char own_mark = ' ';               ///< What fills the field of a value missing with code 4.
};

/// How a number came out in its field.
enum class NumberForm {
    Marked,           ///< The mark of a missing value, or stars when nothing fits.
    Fixed,            ///< Digits, with or without a point.
    Exponent,         ///< Like "12E6".
    NegativeExponent, ///< Like ".12E-3".
};

/// A number's text in its field, and where it put its point.
struct NumberText : std::string {
    NumberForm form = NumberForm::Fixed;
    int point = 0;   ///< The cell of the decimal point, counting from 1 at the field's start; 0 without one.
    int advance = 0; ///< How far the position in the caller's line moves on.
};

/// The missing value with a code: one of 1..999, of which 1..5 are told apart.
double numconv_make_missing(int code);

/// 0 for a value that is not missing, else its code 1..5; the codes above 5 count as 1.
int numconv_missing_code(double value);

/// The value of a float; a missing float, whose bits read as a signed number are -1..-999, keeps its code.
double numconv_float_to_double(float value);

/// Writes a value: in the fixed form where it fits, else like "12E6", else as stars. A missing value shows its mark.
NumberText numconv_put_real(double value, const NumberLayout& layout);

/// A float is widened first, so that a missing one shows its mark.
inline NumberText numconv_put_real(float value, const NumberLayout& layout) {
    return numconv_put_real(numconv_float_to_double(value), layout);
}

/// Writes an integer; one that is too wide for the field is written as a real.
NumberText numconv_put_long(std::int32_t value, const NumberLayout& layout);

/// What a number that is read may be like.
struct NumberSyntax {
    bool integer = false;     ///< Only digits, up to 2147483647.
    bool skip_others = false; ///< Any character before the number is passed over.
    bool skip_blanks = true;  ///< Blanks before the number are passed over.
    bool exponent = true;     ///< E, e, D or d starts an exponent; else it ends the number.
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
