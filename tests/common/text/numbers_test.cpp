/*
 * Tests how numbers are turned into text of a given width and read back from text. On output, a
 * value that does not fit loses decimals first, then takes an exponent, and ends as a row of
 * marks; missing values, which carry a small code in their bits, get marks chosen by that code. On
 * input, the result holds the value, an error and the index at which reading stopped. The options
 * of a layout or of a parse are set by name, and the tests depend on the defaults of those left
 * out.
 */
#include "common/text/numbers.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace nuv {
namespace {

TEST(NumberOutput, ChoosesAndRoundsTheForm) {
    // Rounding comes before the fit is judged: 99.999 becomes 100.00, which needs six cells, so a
    // width of 5 leaves 100.0. In the same way 99999 in four cells would round to 100E3, one cell
    // too long, and becomes 10E4. A fraction has no zero before its point, but zero itself has
    // one. bare_integers drops the point of whole values, while 0.6 rounded to no decimals keeps
    // it as "1.".
    const struct {
        double value;
        NumberLayout layout;
        std::string_view text;
    } cases[] = {
        {3.14159, {.width = 8, .decimals = 2}, "    3.14"},
        {-3.14159, {.width = 8, .decimals = 2}, "   -3.14"},
        {0.5, {.width = 8, .decimals = 2}, "     .50"},
        {0, {.width = 8, .decimals = 2}, "    0.00"},
        {0.005, {.width = 4, .decimals = 2}, " .01"},
        {99.999, {.width = 8, .decimals = 2}, "  100.00"},
        {99.999, {.width = 5, .decimals = 2}, "100.0"},
        {-9.999, {.width = 5, .decimals = 2}, "-10.0"},
        {0.4, {.width = 3, .bare_integers = true}, "  ."},
        {0.6, {.width = 3, .bare_integers = true}, " 1."},
        {2, {.width = 5, .decimals = 1, .always_sign = true}, " +2.0"},
        {42, {.width = 5, .decimals = 2, .bare_integers = true}, "   42"},
        {12345678, {.width = 4, .bare_integers = true}, "12E6"},
        {12345678, {.width = 3, .bare_integers = true}, "1E7"},
        {12345678, {.width = 2, .bare_integers = true}, "**"},
        {99999, {.width = 4, .bare_integers = true}, "10E4"},
        {12345678901, {.width = 5}, "123E8"},
        {0.000123, {.width = 6, .decimals = 3, .negative_exponents = true}, ".12E-3"},
        {2.5, {.width = 7, .decimals = 3, .blank_trailing_zeros = true}, "  2.5  "},
        {0.25, {.width = 6, .decimals = 1, .wide_fractions = true}, ".25000"},
        {12.5, {.width = 15, .decimals = 6, .unpadded = true}, "12.500000"},
        {INFINITY, {.width = 3}, "***"},
    };
    for (const auto& [value, layout, text] : cases)
        EXPECT_EQ(numconv_put_real(value, layout), text) << value;
}

TEST(NumberOutput, NeverLeavesItsField) {
    for (int width = 1; width <= 12; ++width)
        for (int exponent = -120; exponent <= 120; ++exponent)
            for (const double mantissa : {1.0, -1.2345678, 9.9996, -9.5})
                for (const bool on : {false, true}) {
                    const double value = mantissa * std::pow(10, exponent);
                    const NumberLayout layout{
                        .width = width, .decimals = 3, .bare_integers = on, .negative_exponents = on};
                    // An assertion, so that the first wrong length ends the test instead of being
                    // reported for thousands of combinations.
                    ASSERT_EQ(std::ssize(numconv_put_real(value, layout)), width) << value;
                }
}

TEST(NumberOutput, WritesIntegers) {
    EXPECT_EQ(numconv_put_long(-12, {.width = 5}), "  -12");
    EXPECT_EQ(numconv_put_long(123456, {.width = 4}), "12E4");
    // The smallest 32-bit integer has no positive counterpart in 32 bits, so its sign can't be
    // removed by plain negation. Its text fills the 11 cells exactly.
    EXPECT_EQ(numconv_put_long(INT32_MIN, {.width = 11}), "-2147483648");
}

TEST(NumberOutput, TellsWhereThePointWent) {
    const struct {
        double value;
        NumberLayout layout;
        NumberForm form;
        int point; ///< For the fixed form: the point's cell, 0 without one.
    } cases[] = {
        {3.14159, {.width = 8, .decimals = 2}, NumberForm::Fixed, 6},
        {3.14159, {.width = 8, .decimals = 2, .unpadded = true}, NumberForm::Fixed, 2},
        {42, {.width = 5, .bare_integers = true}, NumberForm::Fixed, 0},
        {12345678, {.width = 4, .bare_integers = true}, NumberForm::Exponent},
        {0.000123, {.width = 6, .decimals = 3, .negative_exponents = true}, NumberForm::NegativeExponent},
        {12345678, {.width = 2, .bare_integers = true}, NumberForm::Marked},
        {numconv_make_missing(2), {.width = 6}, NumberForm::Marked},
    };
    for (const auto& [value, layout, form, point] : cases) {
        // Cells count from 1 at the left of the text, padding included: in "    3.14" the point is
        // in cell 6, and in the unpadded "3.14" in cell 2.
        const NumberText text = numconv_put_real(value, layout);
        EXPECT_EQ(text.form, form) << text;
        if (form == NumberForm::Fixed) {
            EXPECT_EQ(text.point, point) << text;
        }
    }
}

TEST(NumberOutput, FillsWithZerosAndAdvances) {
    // Zeros fill the field only for a number without sign and point; in the other cases here
    // blanks are used in spite of zero_fill.
    EXPECT_EQ(numconv_put_real(42.0, {.width = 6, .bare_integers = true, .zero_fill = true}), "000042");
    EXPECT_EQ(numconv_put_real(-42.0, {.width = 6, .bare_integers = true, .zero_fill = true}), "   -42");
    EXPECT_EQ(numconv_put_real(42.0, {.width = 6, .zero_fill = true}), "   42.");
    EXPECT_EQ(numconv_put_long(7, {.width = 3, .zero_fill = true}), "007");
    EXPECT_EQ(numconv_put_long(7, {.width = 3, .always_sign = true, .zero_fill = true}), " +7");

    // advance is the number of cells to move on, which can differ from the length of the text: the
    // unpadded "25" still advances by 8 when the full width is asked for.
    EXPECT_EQ(numconv_put_real(2.5, {.width = 8, .decimals = 1}).advance, 8);
    EXPECT_EQ(numconv_put_real(2.5, {.width = 8, .decimals = 1, .unpadded = true}).advance, 3);
    EXPECT_EQ(numconv_put_long(25, {.width = 8, .unpadded = true, .advance_full_width = true}).advance, 8);
}

TEST(NumberOutput, MarksMissingValues) {
    // Code n is the integer -n in the bits of the float, so all ones is code 1. Its two dashes are
    // centred, and an odd blank goes to the right. Code 2 gives dots, 3 blanks, 4 blanks or the
    // caller's own mark, and 5 stars; 999 is shown like code 1.
    const float all_ones = std::bit_cast<float>(0xFFFF'FFFFU);
    EXPECT_EQ(numconv_put_real(all_ones, {.width = 6}), "  --  ");
    EXPECT_EQ(numconv_put_real(all_ones, {.width = 5}), " --  ");
    EXPECT_EQ(numconv_put_real(std::bit_cast<float>(-2), {.width = 4}), "....");
    EXPECT_EQ(numconv_put_real(numconv_make_missing(3), {.width = 4}), "    ");
    EXPECT_EQ(numconv_put_real(numconv_make_missing(4), {.width = 3}), "   ");
    EXPECT_EQ(numconv_put_real(numconv_make_missing(4), {.width = 3, .own_mark = '='}), "===");
    EXPECT_EQ(numconv_put_real(numconv_make_missing(5), {.width = 3}), "***");
    EXPECT_EQ(numconv_put_real(numconv_make_missing(999), {.width = 4}), " -- ");
    // A missing value takes its full width even when unpadded.
    EXPECT_EQ(numconv_put_real(all_ones, {.width = 6, .unpadded = true}).advance, 6);
    // A float whose bits lie outside the codes is an ordinary number, or none.
    EXPECT_EQ(numconv_put_real(std::bit_cast<float>(-1000), {.width = 4}), "****");
}

TEST(NumberOutput, KeepsTheCodeOfAMissingValue) {
    // An ordinary conversion to double would not keep the integer in the bits, so
    // numconv_float_to_double carries the code over. Codes 1 to 5 come through, as the first and
    // last show here, and -6 turns into code 1.
    EXPECT_EQ(numconv_missing_code(numconv_float_to_double(std::bit_cast<float>(-1))), 1);
    EXPECT_EQ(numconv_missing_code(numconv_float_to_double(std::bit_cast<float>(-5))), 5);
    EXPECT_EQ(numconv_missing_code(numconv_float_to_double(std::bit_cast<float>(-6))), 1);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(numconv_make_missing(2)), 0xFFFF'FFFF'FFFF'FFFEU);
    // A code of 0 means that the value is not missing.
    EXPECT_EQ(numconv_missing_code(std::bit_cast<double>(0xFFFF'FFFF'FFFF'FC18U)), 0); // -1000
    EXPECT_EQ(numconv_missing_code(-9999.0), 0);
    EXPECT_EQ(numconv_float_to_double(2.5F), 2.5);
}

TEST(NumberInput, ReadsUpToTheFirstOtherCharacter) {
    EXPECT_EQ(numconv_parse("  -12.5e2").value, -1250);
    // Blanks may follow the sign, and D introduces an exponent as E does.
    EXPECT_EQ(numconv_parse("- .3D-1").value, -0.03);
    const ParsedNumber twelve = numconv_parse("12x", {.integer = true});
    EXPECT_EQ(twelve.value, 12);
    // end is the index of the first character that was not used, here the x.
    EXPECT_EQ(twelve.end, 2U);
    EXPECT_EQ(numconv_parse("x= 7", {.integer = true}).error, NumberError::NotANumber);
    const ParsedNumber seven = numconv_parse("x= 7,", {.integer = true, .skip_others = true});
    EXPECT_EQ(seven.value, 7);
    EXPECT_EQ(seven.end, 4U);
    // With skip_others the letters are passed over until nothing is left, hence Empty and not
    // NotANumber.
    EXPECT_EQ(numconv_parse("n/a", {.skip_others = true}).error, NumberError::Empty);
}

TEST(NumberInput, TakesBlanksAndExponentsOnlyWhenAsked) {
    EXPECT_EQ(numconv_parse("  7", {.skip_blanks = false}).error, NumberError::NotANumber);
    EXPECT_EQ(numconv_parse("  7", {.skip_others = true, .skip_blanks = false}).value, 7)
        << "a blank is another character";
    const ParsedNumber plain = numconv_parse("-12.5e2", {.exponent = false});
    EXPECT_EQ(plain.value, -12.5);
    // Reading stops in front of the e, at index 5. For the same reason 1e400 below gives 1 and no
    // error.
    EXPECT_EQ(plain.end, 5U);
    EXPECT_EQ(numconv_parse("1e400", {.exponent = false}).value, 1);
}

TEST(NumberInput, TellsWhatIsWrong) {
    // 20e307 has an exponent that is accepted by itself, but its value of 2e308 exceeds the
    // largest double, about 1.8e308; 1e400 already fails by its exponent.
    const std::pair<std::string, NumberError> cases[] = {
        {"  ", NumberError::Empty},
        {"abc", NumberError::NotANumber},
        {"-", NumberError::LoneSign},
        {std::string(310, '9'), NumberError::TooManyDigits},
        {"1e-", NumberError::ExponentMissing},
        {"1e400", NumberError::ExponentTooLarge},
        {"20e307", NumberError::Overflow},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(numconv_parse(text).error, error) << text;
    // One more than the largest 32-bit integer.
    EXPECT_EQ(numconv_parse("2147483648", {.integer = true}).error, NumberError::IntegerTooLarge);
}

} // namespace
} // namespace nuv
