#pragma once

#include "common/formula/formula.hpp"

namespace nuv {

/// One word or sign of a formula.
struct FormulaToken {
    enum class Type { Power, Times, Divide, Plus, Minus, Open, Close, Comma, Negate, Function, Operand };

    Type type;
    FormulaStep step{}; ///< What the token computes; nothing for parentheses and commas.
};

/// Reads the tokens between a formula's "=" and its comment. Errors are thrown as `FormulaError`.
class FormulaScanner {
public:
    FormulaScanner(std::string_view text, FormulaVariables variables);

    /// The next token, or nothing at the end.
    std::optional<FormulaToken> next_token();

    /// Throws an error at the token that was read last.
    [[noreturn]] void fail(FormulaError::Code code) const;

private:
    FormulaToken read_number();
    FormulaToken read_name();

    std::string_view text_;
    FormulaVariables variables_;
    std::size_t position_ = 0;
    std::size_t token_start_ = 0;
};

} // namespace nuv
