#include "grafmenu/shell/selection/compiler.hpp"

#include "common/text/strings.hpp"

#include <charconv>

namespace nuv::grafmenu {
namespace {

using Kind = ConditionError::Kind;
using enum ConditionOperator;

struct Spelling {
    std::string_view text;
    ConditionOperator code;
};

// A spelling stands before any shorter one that it begins with.
// clang-format off
constexpr Spelling spellings[] = {
    {"<>",  NotEqual},
    {"><",  NotEqual},
    {"<=",  LessOrEqual},
    {">=",  GreaterOrEqual},
    {"=",   Equal},
    {"#",   NotEqual},
    {"<",   Less},
    {">",   Greater},
    {"NOT", Not},
    {"~",   Not},
    {"AND", And},
    {"&",   And},
    {"OR",  Or},
    {"!",   Or},
    {"(",   OpenBracket},
    {")",   CloseBracket},
};
// clang-format on

/// A constant takes no further digit once it is above this.
constexpr double largest_growing_constant = 1e31;

class Scanner {
public:
    Scanner(std::string_view text, const DataFile& file) : text_(str_upper(unpadded(text))), file_(file) {}

    ScannedCondition run() && {
        while (position_ < text_.size()) {
            token_start_ = position_;
            scan_token();
        }
        if (held_)
            throw ConditionError{Kind::VariableOutOfRange, held_->position};
        token_start_ = position_;
        add(static_cast<int>(End));
        return std::move(result_);
    }

private:
    struct Label {
        std::string text;
        int position;
        std::size_t constant;
    };

    char next() const { return position_ < text_.size() ? text_[position_] : '\0'; }
    bool at_digit() const { return is_digit(next()); }
    bool after_relation() const { return !result_.tokens.empty() && is_relation(result_.tokens.back().code); }
    [[noreturn]] void fail(Kind kind) const { throw ConditionError{kind, static_cast<int>(position_)}; }

    void add(int code) { result_.tokens.push_back({static_cast<std::int16_t>(code), static_cast<int>(token_start_)}); }

    void add_constant(double value) {
        add(first_constant_code + static_cast<int>(result_.constants.size()));
        result_.constants.push_back(file_.layout().double_precision() ? value : static_cast<float>(value));
    }

    void scan_token() {
        if (next() == ' ')
            ++position_;
        else if (next() == '\'')
            scan_label();
        else if (at_digit() || next() == '+' || next() == '-' || next() == '.')
            scan_constant();
        else if (next() == 'V')
            scan_variable();
        else
            scan_operator();
    }

    /// A label on the right of a relation belongs to the last variable; one on the left waits for the next.
    void scan_label() {
        const std::size_t first = position_ + 1;
        const std::size_t closing = text_.find('\'', first);
        if (closing == std::string::npos || closing - first > value_label_length)
            fail(Kind::UnrecognizableValue);
        if (closing == first)
            fail(Kind::ConstantOutOfRange);

        const Label label = {text_.substr(first, closing - first), static_cast<int>(position_),
                             result_.constants.size()};
        const bool on_the_right = after_relation();
        if (held_)
            fail(Kind::OperandExpected);
        add_constant(0);
        if (on_the_right)
            resolve(label);
        else
            held_ = label;
        position_ = closing + 1;
    }

    void resolve(const Label& label) {
        if (last_variable_ == 0)
            throw ConditionError{Kind::VariableOutOfRange, label.position};
        const auto value = file_.value_label_lookup(last_variable_, label.text);
        if (!value)
            throw ConditionError{Kind::UnrecognizableValue, label.position};
        result_.constants[label.constant] = *value;
    }

    void scan_constant() {
        const bool negative = next() == '-';
        if (negative || next() == '+')
            ++position_;
        if (!at_digit())
            fail(Kind::BadConstant);

        const std::size_t first_digit = position_;
        for (double whole = 0; at_digit(); ++position_) {
            if (whole > largest_growing_constant)
                fail(Kind::ConstantOutOfRange);
            whole = whole * 10 + (next() - '0');
        }
        if (next() == '.')
            do
                ++position_;
            while (at_digit());

        // Rounded once, so that "5.1" is the very number that a double-precision file holds.
        double value = 0;
        std::from_chars(text_.data() + first_digit, text_.data() + position_, value);
        add_constant(negative ? -value : value);
    }

    void scan_variable() {
        ++position_;
        if (!at_digit())
            fail(Kind::BadVariable);
        for (last_variable_ = 0; at_digit(); ++position_) {
            last_variable_ = last_variable_ * 10 + (next() - '0');
            if (last_variable_ > file_.variable_count())
                fail(Kind::VariableOutOfRange);
        }
        if (held_) {
            if (!after_relation())
                throw ConditionError{Kind::RelationExpected, static_cast<int>(token_start_)};
            resolve(*held_);
            held_.reset();
        }
        add(last_variable_);
    }

    void scan_operator() {
        for (const Spelling& spelling : spellings) {
            if (text_.compare(position_, spelling.text.size(), spelling.text) == 0) {
                add(static_cast<int>(spelling.code));
                position_ += spelling.text.size();
                return;
            }
        }
        fail(Kind::UnrecognizableValue);
    }

    std::string text_;
    const DataFile& file_;
    std::size_t position_ = 0;
    std::size_t token_start_ = 0;
    int last_variable_ = 0;
    std::optional<Label> held_;
    ScannedCondition result_;
};

} // namespace

ScannedCondition selcond_scan(std::string_view text, const DataFile& file) {
    return Scanner(text, file).run();
}

} // namespace nuv::grafmenu
