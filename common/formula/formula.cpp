/*
 * Turns a formula's text into postfix steps once, then runs those steps on a small stack of floats
 * for each point. The parser pulls tokens from the scanner, emits values at once and holds
 * operators back until their operands are complete. It follows the depth of the value stack while
 * it emits, and evaluation relies on that instead of testing bounds. The check of typed text adds
 * a grammar that building a formula does not apply. Errors travel as exceptions inside and come
 * out as values.
 */
#include "common/formula/formula.hpp"

#include "common/formula/tokens.hpp"

#include <array>
#include <cmath>

namespace nuv {

namespace {

using Type = FormulaToken::Type;
using Kind = FormulaStep::Kind;
using Code = FormulaError::Code;

constexpr std::size_t stack_size = 32;
// Products and powers do not release a pending negation, so it covers the whole term: -2^2 is
// -(2^2) = -4.
constexpr FormulaToken negation = {Type::Negate,
                                   {.kind = Kind::Unary, .function = [](double a, double) { return -a; }}};

bool starts_expression(Type previous) {
    return previous == Type::Open || previous == Type::Comma;
}

bool binds_like_product(Type type) {
    return type == Type::Power || type == Type::Times || type == Type::Divide;
}

/// The grammar that typed formulas are held to.
bool may_follow(Type previous, Type next) {
    const bool starts_value = next == Type::Open || next == Type::Operand || next == Type::Function;
    // A sign may open an expression, as in -x or (-x), but 2*-3 is refused because its minus
    // follows a Times.
    if (starts_expression(previous))
        return starts_value || next == Type::Plus || next == Type::Minus;
    if (previous == Type::Operand || previous == Type::Close)
        return !starts_value;
    return previous == Type::Function ? next == Type::Open : starts_value;
}

enum class Strictness { Lenient, Strict };

/// Turns the tokens into postfix order by operator precedence.
class Parser {
public:
    Parser(std::string_view text, FormulaVariables variables, Strictness strictness)
        : scanner_(text, variables), strict_(strictness == Strictness::Strict) {}

    std::vector<FormulaStep> parse() {
        while (const std::optional<FormulaToken> token = scanner_.next_token()) {
            require(!strict_ || may_follow(previous_, token->type));
            take(*token);
            previous_ = token->type;
        }
        if (strict_ && open_parentheses_ > 0)
            scanner_.fail(Code::UnmatchedParenthesis);
        apply_to_parenthesis();
        // An Open that is still pending was never closed. Lenient parsing accepts leftover values:
        // "2 3" leaves two, and evaluation returns the upper one, 3.
        require(pending_.empty() && (strict_ ? depth_ == 1 : depth_ >= 1));
        return steps_;
    }

private:
    void take(const FormulaToken& token) {
        switch (token.type) {
        case Type::Operand: return emit(token.step);
        case Type::Plus:
        case Type::Minus: return take_sign(token);
        case Type::Times:
        case Type::Divide:
            // Products and quotients run from left to right, so 8/4*2 is 4. A power is pushed
            // without such a loop and groups from the right: 2^3^2 is 2^9 = 512.
            while (!pending_.empty() && binds_like_product(pending_.back().type))
                apply();
            return push(token);
        case Type::Open: ++open_parentheses_; return push(token);
        case Type::Close: return close_parenthesis();
        // Completes one argument but keeps the parenthesis pending, so both values of max(1,2)
        // wait on the stack for the function. A comma outside parentheses is a syntax error.
        case Type::Comma: apply_to_parenthesis(); return require(!pending_.empty());
        default: return push(token);
        }
    }

    void take_sign(const FormulaToken& sign) {
        // `previous_` begins as Open, so a sign at the very start counts as unary too. A unary
        // plus is simply dropped.
        if (!starts_expression(previous_)) {
            apply_to_parenthesis();
            push(sign);
        } else if (sign.type == Type::Minus) {
            push(negation);
        }
    }

    /// A minus before the parenthesis is applied at once, so -(2)^2 is 4. Stored graphs rely on it.
    void close_parenthesis() {
        apply_to_parenthesis();
        require(!pending_.empty());
        pending_.pop_back();
        --open_parentheses_;
        // A function is applied as soon as its arguments close, so sin(x)^2 squares the sine.
        if (!pending_.empty() && (pending_.back().type == Type::Negate || pending_.back().type == Type::Function))
            apply();
    }

    void apply_to_parenthesis() {
        while (!pending_.empty() && pending_.back().type != Type::Open)
            apply();
    }

    void apply() {
        emit(pending_.back().step);
        pending_.pop_back();
    }

    void push(const FormulaToken& token) {
        require(pending_.size() < stack_size);
        pending_.push_back(token);
    }

    /// Follows the depth of the value stack, so that evaluation need not test it.
    void emit(const FormulaStep& step) {
        const std::size_t operands = step.kind == Kind::Binary ? 2 : step.kind == Kind::Unary ? 1 : 0;
        // The first test keeps the subtraction from wrapping below zero, as it would for max(1),
        // which has one value for two operands. The second keeps the depth within the array that
        // `evaluate` uses.
        require(depth_ >= operands && depth_ - operands < stack_size);
        depth_ = depth_ - operands + 1;
        steps_.push_back(step);
    }

    void require(bool condition) const {
        if (!condition)
            scanner_.fail(Code::Syntax);
    }

    FormulaScanner scanner_;
    bool strict_;
    Type previous_ = Type::Open;
    int open_parentheses_ = 0;
    std::size_t depth_ = 0;
    std::vector<FormulaToken> pending_;
    std::vector<FormulaStep> steps_;
};

} // namespace

const char* FormulaError::error_text() const {
    constexpr std::array texts = {"Expression empty.", "Unknown identifier.", "Unmatched parenthesis.",
                                  "Separator expected", "Syntax error."};
    return texts[static_cast<std::size_t>(code_)];
}

std::optional<FormulaError> expr_check(std::string_view text, FormulaVariables variables) {
    try {
        // Building the parser can throw as well, since the scanner rejects a blank text, so it
        // belongs inside the try.
        Parser(text, variables, Strictness::Strict).parse();
        return std::nullopt;
    } catch (const FormulaError& error) {
        return error;
    }
}

Formula::Formula(std::string_view text, FormulaVariables variables) {
    try {
        steps_ = Parser(text, variables, Strictness::Lenient).parse();
    } catch (const FormulaError& error) {
        error_ = error;
    }
}

std::optional<float> Formula::evaluate(double x, double y) const {
    if (error_)
        return std::nullopt;
    std::array<float, stack_size> stack{};
    std::size_t depth = 0;
    for (const FormulaStep& step : steps_) {
        double value = step.number;
        switch (step.kind) {
        case Kind::Number: break;
        case Kind::X: value = x; break;
        case Kind::Y: value = y; break;
        case Kind::Unary: value = step.function(stack[--depth], 0); break;
        case Kind::Binary:
            // The left operand lies deeper: for 5-3, stack[depth] is 5 and the slot above it is 3.
            depth -= 2;
            value = step.function(stack[depth], stack[depth + 1]);
            break;
        }
        // Narrowing comes before the test, so exp(100), which fits a double but not a float, ends
        // the evaluation.
        stack[depth] = static_cast<float>(value);
        if (!std::isfinite(stack[depth++]))
            return std::nullopt;
    }
    // The depth is at least 1 here, because `parse` rejects a text that leaves no value.
    return stack[depth - 1];
}

} // namespace nuv
