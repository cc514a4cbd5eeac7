#include "common/text/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace nuv {
namespace {

TEST(NumberOutput, ChoosesAndRoundsTheForm) {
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
        {0.4, {.width = 3, .bare_integers = true}, " 0."},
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
                    ASSERT_EQ(std::ssize(numconv_put_real(value, layout)), width) << value;
                }
}

TEST(NumberOutput, WritesIntegers) {
    EXPECT_EQ(numconv_put_long(-12, {.width = 5}), "  -12");
    EXPECT_EQ(numconv_put_long(123456, {.width = 4}), "12E4");
    EXPECT_EQ(numconv_put_long(INT32_MIN, {.width = 11}), "-2147483648");
}

TEST(NumberInput, ReadsUpToTheFirstOtherCharacter) {
    EXPECT_EQ(numconv_parse("  -12.5e2").value, -1250);
    EXPECT_EQ(numconv_parse("- .3D-1").value, -0.03);
    const ParsedNumber twelve = numconv_parse("12x", {.integer = true});
    EXPECT_EQ(twelve.value, 12);
    EXPECT_EQ(twelve.end, 2U);
}

TEST(NumberInput, TellsWhatIsWrong) {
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
    EXPECT_EQ(numconv_parse("2147483648", {.integer = true}).error, NumberError::IntegerTooLarge);
}

} // namespace
} // namespace nuv
