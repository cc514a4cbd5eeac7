#include "common/text/numbers.hpp"
#include "common/text/strings.hpp"

#include <cstdlib>
#include <limits>

namespace nuv {

namespace {

constexpr double largest_real = 1.7e308;
constexpr double largest_exponent = 308;

/// The correctly rounded value, so that a typed number equals the same number in a data file.
double value_of(const std::string& literal) {
    return std::strtod(literal.c_str(), nullptr);
}

class NumberReader {
public:
    NumberReader(std::string_view text, const NumberSyntax& syntax) : text_(text), syntax_(syntax) {}

    ParsedNumber read() {
        skip_to_number();
        if (at_end())
            return failure(NumberError::Empty);
        if (!is_digit(next()) && !next_is("+-."))
            return failure(NumberError::NotANumber);
        const bool negative = take_sign();
        skip_blanks();
        if (!is_digit(next()) && next() != '.')
            return failure(NumberError::LoneSign);
        ParsedNumber number = syntax_.integer ? read_integer() : read_real();
        if (negative && number.value != 0)
            number.value = -number.value;
        return number;
    }

private:
    bool at_end() const { return position_ == text_.size(); }
    char next() const { return at_end() ? '\0' : text_[position_]; }
    bool next_is(std::string_view choices) const { return choices.find(next()) != std::string_view::npos; }
    ParsedNumber failure(NumberError error) const { return {.error = error, .end = position_}; }
    ParsedNumber success(double value) const { return {.value = value, .end = position_}; }

    bool take(std::string_view choices) {
        if (!next_is(choices))
            return false;
        ++position_;
        return true;
    }

    /// Passes a sign, and tells whether it was a minus.
    bool take_sign() { return !take("+") && take("-"); }

    std::string take_digits() {
        std::string digits;
        for (; is_digit(next()); ++position_)
            digits += next();
        return digits;
    }

    void skip_to_number() {
        while (!at_end() && !is_digit(next()) && !next_is("+-.") &&
               ((next() == ' ' && syntax_.skip_blanks) || syntax_.skip_others))
            ++position_;
    }

    void skip_blanks() {
        while (take(" ")) {
        }
    }

    ParsedNumber read_integer() {
        const double value = value_of(take_digits());
        return value > std::numeric_limits<std::int32_t>::max() ? failure(NumberError::IntegerTooLarge)
                                                                : success(value);
    }

    ParsedNumber read_real() {
        std::string literal = "0" + take_digits();
        if (value_of(literal) > largest_real)
            return failure(NumberError::TooManyDigits);
        if (take("."))
            literal += "." + take_digits();
        if (syntax_.exponent && take("EeDd")) {
            literal += take_sign() ? "e-0" : "e0";
            if (at_end())
                return failure(NumberError::ExponentMissing);
            const std::string exponent = take_digits();
            if (value_of(exponent) > largest_exponent)
                return failure(NumberError::ExponentTooLarge);
            literal += exponent;
        }
        const double value = value_of(literal);
        return value > largest_real ? failure(NumberError::Overflow) : success(value);
    }

    std::string_view text_;
    NumberSyntax syntax_;
    std::size_t position_ = 0;
};

} // namespace

ParsedNumber numconv_parse(std::string_view text, const NumberSyntax& syntax) {
    return NumberReader(text, syntax).read();
}

} // namespace nuv
