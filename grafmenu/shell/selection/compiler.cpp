#include "grafmenu/shell/selection/compiler.hpp"

namespace nuv::grafmenu {
namespace {

using Kind = ConditionError::Kind;
using enum ConditionOperator;

constexpr int most_open_brackets = 10;

/// Recursive descent. NOT binds tightest, then AND, then OR; equal operators bind from left to right.
class Parser {
public:
    explicit Parser(std::span<const ConditionToken> tokens) : tokens_(tokens) {}

    std::vector<std::int16_t> run() && {
        alternatives();
        if (at(CloseBracket))
            fail(Kind::TooManyRightBrackets);
        if (!at(End))
            fail(Kind::LogicalOperatorExpected);
        return std::move(codes_);
    }

private:
    std::int16_t next() const { return tokens_.front().code; }
    bool at(ConditionOperator code) const { return next() == static_cast<int>(code); }
    void advance() { tokens_ = tokens_.subspan(1); }
    void emit(ConditionOperator code) { codes_.push_back(static_cast<std::int16_t>(code)); }
    [[noreturn]] void fail(Kind kind) const { throw ConditionError{kind, tokens_.front().position}; }

    bool skip(ConditionOperator code) {
        const bool found = at(code);
        if (found)
            advance();
        return found;
    }

    void alternatives() {
        for (conjunction(); skip(Or); emit(Or))
            conjunction();
    }

    void conjunction() {
        for (factor(); skip(And); emit(And))
            factor();
    }

    void factor() {
        if (skip(Not)) {
            factor();
            emit(Not);
        } else if (at(OpenBracket)) {
            bracket();
        } else {
            comparison();
        }
    }

    void bracket() {
        if (++open_brackets_ > most_open_brackets)
            fail(Kind::TooManyLeftBrackets);
        advance();
        alternatives();
        if (!skip(CloseBracket))
            fail(Kind::LogicalOperatorExpected);
        --open_brackets_;
    }

    void comparison() {
        operand(Kind::ExpressionExpected);
        const std::int16_t relation = next();
        if (!is_relation(relation))
            fail(Kind::RelationExpected);
        advance();
        operand(Kind::OperandExpected);
        codes_.push_back(relation);
    }

    void operand(Kind otherwise) {
        if (next() < 0)
            fail(otherwise);
        codes_.push_back(next());
        advance();
    }

    std::span<const ConditionToken> tokens_;
    std::vector<std::int16_t> codes_;
    int open_brackets_ = 0;
};

} // namespace

std::string_view ConditionError::message() const {
    switch (kind) {
    case Kind::UnrecognizableValue: return "Unrecognizable value";
    case Kind::ConstantOutOfRange: return "Constant out of range";
    case Kind::BadConstant: return "Bad constant symbol";
    case Kind::BadVariable: return "Bad variable symbol";
    case Kind::VariableOutOfRange: return "Variable number out of range";
    case Kind::TooManyLeftBrackets: return "Too many left brackets";
    case Kind::ExpressionExpected: return "Logical expression expected";
    case Kind::TooManyRightBrackets: return "Too many rigth brackets";
    case Kind::LogicalOperatorExpected: return "Logical operator or ) expected";
    case Kind::RelationExpected: return "Relational operator expected";
    case Kind::OperandExpected: return "Variable or constant expected";
    }
    return {};
}

std::vector<std::int16_t> selcond_parse(std::span<const ConditionToken> tokens) {
    return Parser(tokens).run();
}

CompiledCondition selcond_compile(std::string_view text, const DataFile& file) {
    ScannedCondition scanned = selcond_scan(text, file);
    return {.codes = selcond_parse(scanned.tokens), .constants = std::move(scanned.constants)};
}

} // namespace nuv::grafmenu
