/*
 * Cuts a formula's text into tokens, each carrying the step that it stands for, for a parser that
 * asks for one at a time. Signs are tried first, then numbers, then names, and the position moves
 * past whatever was taken. The start of the current token is kept beside the position, so that an
 * error can give an offset into the text as it was passed in. Signs and names come from constant
 * tables that pair a spelling with its finished token.
 */
#include "common/formula/tokens.hpp"

#include "common/text/strings.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace nuv {

namespace {

using Type = FormulaToken::Type;
using Kind = FormulaStep::Kind;

constexpr std::string_view white_space = " \t\r\n";
// Must hold the white space and every character of a sign, or "x+1" would be read as one name.
constexpr std::string_view separators = " \t\r\n^*/+-(),";

struct Spelling {
    std::string_view text;
    FormulaToken token;
};

constexpr FormulaToken binary(Type type, double (*function)(double, double)) {
    return {type, {.kind = Kind::Binary, .function = function}};
}

constexpr FormulaToken unary(double (*function)(double, double)) {
    return {Type::Function, {.kind = Kind::Unary, .function = function}};
}

constexpr FormulaToken number(float value) {
    return {Type::Operand, {.kind = Kind::Number, .number = value}};
}

// clang-format off
constexpr Spelling signs[] = {
    {"**", binary(Type::Power,  [](double a, double b) { return std::pow(a, b); })},
    {"^",  binary(Type::Power,  [](double a, double b) { return std::pow(a, b); })},
    {"*",  binary(Type::Times,  [](double a, double b) { return a * b; })},
    {"/",  binary(Type::Divide, [](double a, double b) { return a / b; })},
    {"+",  binary(Type::Plus,   [](double a, double b) { return a + b; })},
    {"-",  binary(Type::Minus,  [](double a, double b) { return a - b; })},
    {"(",  {Type::Open}},
    {")",  {Type::Close}},
    {",",  {Type::Comma}},
};

// Spellings are in lower case because `read_name` lowers the text before the lookup. Angles are in
// radians, and log is the natural logarithm. The two-argument functions have the type Function for
// the parser but the kind Binary, so they take two values from the stack.
constexpr Spelling names[] = {
    {"abs",   unary([](double a, double) { return std::abs(a); })},
    {"acos",  unary([](double a, double) { return std::acos(a); })},
    {"asin",  unary([](double a, double) { return std::asin(a); })},
    {"atan",  unary([](double a, double) { return std::atan(a); })},
    {"cos",   unary([](double a, double) { return std::cos(a); })},
    {"cosh",  unary([](double a, double) { return std::cosh(a); })},
    {"exp",   unary([](double a, double) { return std::exp(a); })},
    {"log",   unary([](double a, double) { return std::log(a); })},
    {"log10", unary([](double a, double) { return std::log10(a); })},
    {"sin",   unary([](double a, double) { return std::sin(a); })},
    {"sinh",  unary([](double a, double) { return std::sinh(a); })},
    {"sqrt",  unary([](double a, double) { return std::sqrt(a); })},
    {"tan",   unary([](double a, double) { return std::tan(a); })},
    {"tanh",  unary([](double a, double) { return std::tanh(a); })},
    {"trunc", unary([](double a, double) { return std::trunc(a); })},
    {"hypot", binary(Type::Function, [](double a, double b) { return std::hypot(a, b); })},
    {"max",   binary(Type::Function, [](double a, double b) { return std::max(a, b); })},
    {"min",   binary(Type::Function, [](double a, double b) { return std::min(a, b); })},
    {"e",     number(2.7182817F)},
    {"pi",    number(3.1415925F)},
    {"x",     {Type::Operand, {Kind::X}}},
    {"y",     {Type::Operand, {Kind::Y}}},
};
// clang-format on

} // namespace

// Without an "=", npos + 1 wraps to 0 and reading begins at the start. `text_` is declared before
// `position_` and is already cut at the ";", so an "=" in the comment has no effect. A text such
// as "y =" is not blank; it gets through here and fails in the parser for want of a value.
FormulaScanner::FormulaScanner(std::string_view text, FormulaVariables variables)
    : text_(text.substr(0, text.find(';'))), variables_(variables), position_(text_.find('=') + 1) {
    if (str_is_blank(text))
        fail(FormulaError::Code::Empty);
}

std::optional<FormulaToken> FormulaScanner::next_token() {
    position_ = text_.find_first_not_of(white_space, position_);
    if (position_ == std::string_view::npos)
        return std::nullopt;
    token_start_ = position_;
    const std::string_view rest = text_.substr(position_);
    // The first match wins, so "**" has to stand before "*" in the table. A minus is taken here
    // and never becomes part of a number.
    for (const Spelling& sign : signs) {
        if (rest.starts_with(sign.text)) {
            position_ += sign.text.size();
            return sign.token;
        }
    }
    return is_digit(rest.front()) || rest.front() == '.' ? read_number() : read_name();
}

void FormulaScanner::fail(FormulaError::Code code) const {
    throw FormulaError{code, static_cast<int>(token_start_)};
}

FormulaToken FormulaScanner::read_number() {
    double value = std::numeric_limits<double>::infinity(); // Stays for a number that is out of range.
    const char* end = std::from_chars(text_.data() + position_, text_.data() + text_.size(), value).ptr;
    position_ = static_cast<std::size_t>(end - text_.data());
    // In "2x" the number stops at the x, and the error is moved to offset 1 to point there. A lone
    // "." is not consumed at all and fails the same test.
    if (position_ < text_.size() && separators.find(text_[position_]) == std::string_view::npos) {
        token_start_ = position_;
        fail(FormulaError::Code::SeparatorExpected);
    }
    return number(static_cast<float>(value));
}

FormulaToken FormulaScanner::read_name() {
    // A name runs to the next separator, so "x2" is one unknown name and not x followed by 2.
    position_ = std::min(text_.find_first_of(separators, position_), text_.size());
    const std::string name = str_lower(text_.substr(token_start_, position_ - token_start_));
    const auto known = std::ranges::find(names, name, &Spelling::text);
    if (known == std::end(names) || (known->token.step.kind == Kind::Y && variables_ == FormulaVariables::X))
        fail(FormulaError::Code::UnknownIdentifier);
    return known->token;
}

} // namespace nuv
