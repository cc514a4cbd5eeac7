/*
 * Compares two views of a formula text: expr_check, which reports the first error with its
 * position, and Formula::evaluate, which gives a number or nothing. A text that passes the check
 * can still have no value for a certain x, and some texts that fail it are evaluated all the same.
 */
#include "common/formula/formula.hpp"

#include <gtest/gtest.h>

namespace nuv {
namespace {

using Code = FormulaError::Code;

TEST(Formula, Evaluates) {
    // With x = 3 and y = 4. A leading "y =" and anything after a semicolon are skipped. Powers
    // group from the right, so 2**3^2 is 2^9 = 512. The sign in -2^2 applies after the power, but
    // in -(2)^2 before it.
    const std::pair<const char*, float> cases[] = {
        {"y = 2*x + 1", 7},   {"2*x + 1 ; a=b", 7}, {"X - Y - 1", -2},   {"12/x/2", 2},      {"hypot(x,y)", 5},
        {"max(sin(0),1)", 1}, {"min(-1,+2)", -1},   {"-2^2", -4},        {"-(2)^2", 4},      {"2**3^2", 512},
        {"2*x^2", 18},        {"trunc(-2.7)", -2},  {"TRUNC(.27e1)", 2}, {"PI", 3.1415925F}, {"log10(1000)", 3},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(Formula(text).evaluate(3, 4), value) << text;
        EXPECT_FALSE(expr_check(text)) << text;
    }
}

TEST(Formula, TellsWhatIsWrongAndWhere) {
    // Positions count from 0. In "2*sinx" the unknown name starts at 2. Of 33 opening parentheses
    // 32 are accepted, and the error points at the last.
    const struct {
        std::string text;
        Code code;
        int position;
    } cases[] = {
        {"  ", Code::Empty, 0},
        {"2*sinx", Code::UnknownIdentifier, 2},
        {"3x", Code::SeparatorExpected, 1},
        {"(1+2", Code::UnmatchedParenthesis, 3},
        {"1)", Code::Syntax, 1},
        {"2*-3", Code::Syntax, 2},
        {"y=2+", Code::Syntax, 3},
        {"max(1)", Code::Syntax, 5},
        {std::string(33, '('), Code::Syntax, 32},
    };
    for (const auto& [text, code, position] : cases) {
        const std::optional<FormulaError> error = expr_check(text);
        ASSERT_TRUE(error) << text;
        EXPECT_EQ(error->error_code(), code) << text;
        EXPECT_EQ(error->error_pos(), position) << text;
        EXPECT_EQ(Formula(text).evaluate(1), std::nullopt) << text;
    }
    EXPECT_TRUE(expr_check("y", FormulaVariables::X));
}

// A function works without parentheses, and of two numbers side by side the last one counts.
TEST(Formula, EvaluationIsMoreLenientThanTheCheck) {
    EXPECT_TRUE(expr_check("sqrt x"));
    EXPECT_EQ(Formula("sqrt x").evaluate(9), 3);
    EXPECT_TRUE(expr_check("1 2"));
    EXPECT_EQ(Formula("1 2").evaluate(0), 2);
}

TEST(Formula, HasNoValueWhereAStepHasNone) {
    // With x = 0 these meet the logarithm and root of -1, a division by zero, and results too
    // large for a float. The failure must also pass out through max, although its other argument
    // is valid.
    for (const char* text : {"log(x-1)", "1/(1/x)", "max(1,sqrt(x-1))", "exp(99)", "1e999"}) {
        EXPECT_FALSE(Formula(text).error()) << text;
        EXPECT_EQ(Formula(text).evaluate(0), std::nullopt) << text;
    }
}

} // namespace
} // namespace nuv
