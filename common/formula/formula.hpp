#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// The language of custom fits and 3D user functions, such as "y = 2*sin(x) ; a comment".
namespace nuv {

/// What is wrong with a formula's text, and where.
class FormulaError {
public:
    enum class Code : std::uint8_t { Empty, UnknownIdentifier, UnmatchedParenthesis, SeparatorExpected, Syntax };

    FormulaError(Code code, int position) : code_(code), position_(position) {}

    Code error_code() const { return code_; }

    /// The offset in the text of the token that was being read.
    int error_pos() const { return position_; }

    /// The message for the user, such as "Syntax error.".
    const char* error_text() const;

private:
    Code code_;
    int position_;
};

/// The variables that a formula may name. Case does not matter.
enum class FormulaVariables { X, XAndY };

/// Checks a text that the user typed. This is stricter than `Formula`, which takes "sin x" too.
std::optional<FormulaError> expr_check(std::string_view text, FormulaVariables variables = FormulaVariables::XAndY);

/// One step of a parsed formula, which runs on a stack of floats.
struct FormulaStep {
    enum class Kind : std::uint8_t { Number, X, Y, Unary, Binary };

    Kind kind;
    float number = 0;
    double (*function)(double, double) = nullptr; ///< A unary one ignores its second argument.
};

/// A formula that is parsed once and evaluated at many points.
class Formula {
public:
    explicit Formula(std::string_view text, FormulaVariables variables = FormulaVariables::XAndY);

    /// Why the text could not be parsed; empty for a formula that can be evaluated.
    const std::optional<FormulaError>& error() const { return error_; }

    /// The value at a point. Empty when the text has an error, or when a step has no finite result there, as with
    /// log(-1), 1/0 or an overflow.
    std::optional<float> evaluate(double x, double y = 0) const;

private:
    std::vector<FormulaStep> steps_;
    std::optional<FormulaError> error_;
};

} // namespace nuv
