#include "common/text/numbers.hpp"
#include "common/text/strings.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace nuv {

namespace {

constexpr int max_significant_digits = 20;

int length_of(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string repeated(char c, int count) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), c);
}

/// A magnitude as 0.DIGITS x 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;

    /// The digit at an index; the zeros before and behind the converted ones count too.
    char at(int index) const { return index >= 0 && index < length_of(digits) ? digits[index] : '0'; }

    /// The digits up to the last that is not 0. The last converted one is noise and never counts.
    int significant_length() const {
        const std::string_view counted = std::string_view(digits).substr(0, digits.size() - 1);
        return std::max(1, static_cast<int>(counted.find_last_not_of('0') + 1));
    }
};

Decimal to_decimal(double magnitude, int significant_digits) {
    const int count = std::clamp(significant_digits, 1, max_significant_digits);
    if (magnitude == 0)
        return {repeated('0', count), 1};
    std::string digits = formatted("%.*e", count - 1, magnitude);
    const std::size_t mark = digits.find('e');
    const int exponent = std::stoi(digits.substr(mark + 1));
    digits.resize(mark);
    std::erase(digits, '.');
    return {digits, exponent + 1};
}

/// The digits from index `first` up to `last`, rounded. Empty when they were all nines and the carry left them.
std::optional<std::string> rounded_digits(const Decimal& number, int first, int last) {
    std::string shown;
    for (int index = first; index < last; ++index)
        shown += number.at(index);
    if (number.at(last) < '5')
        return shown;
    for (auto digit = shown.rbegin(); digit != shown.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return shown;
        }
        *digit = '0';
    }
    return std::nullopt;
}

std::string sign_of(bool negative, const NumberLayout& layout) {
    return negative ? "-" : layout.always_sign ? "+" : "";
}

std::string aligned(const std::string& text, const NumberLayout& layout) {
    return layout.unpadded ? text : repeated(' ', layout.width - length_of(text)) + text;
}

/// Lays one number out. Each form gives nothing when rounding makes the number a digit longer than it has room for.
class RealWriter {
public:
    RealWriter(double value, const NumberLayout& layout)
        : layout_(layout), sign_(sign_of(value < 0, layout)), room_(layout.width - length_of(sign_)),
          number_(to_decimal(std::abs(value), layout.significant_digits)) {}

    std::string write() {
        for (;;) {
            if (std::optional<std::string> text = best_form())
                return *text;
            number_ = {"1" + repeated('0', length_of(number_.digits) - 1), number_.exponent + 1};
        }
    }

private:
    int integer_digits() const { return std::max(number_.exponent, 0); }
    bool has_point() const { return !layout_.bare_integers || number_.exponent < number_.significant_length(); }
    bool is_tiny() const { return layout_.negative_exponents && number_.exponent < 0; }
    int tiny_decimals() const { return number_.significant_length() - number_.exponent; }
    std::string stars() const { return repeated('*', layout_.width); }

    std::optional<std::string> best_form() const {
        if (room_ < integer_digits() + (has_point() ? 1 : 0))
            return exponent_form();
        if (is_tiny() && room_ < tiny_decimals() + 1)
            return negative_exponent_form();
        return fixed_form();
    }

    std::optional<std::string> exponent_form() const {
        const int exponent_cells = number_.exponent <= 10 ? 2 : number_.exponent <= 100 ? 3 : 4;
        int count = std::min(room_ - exponent_cells, length_of(number_.digits));
        if (count < 1)
            return stars();
        const auto suffix = [&] { return formatted("E%d", number_.exponent - count); };
        if (length_of(suffix()) < exponent_cells)
            ++count;
        const std::optional<std::string> digits = rounded_digits(number_, 0, count);
        if (!digits)
            return std::nullopt;
        return aligned(sign_ + *digits + suffix(), layout_);
    }

    std::optional<std::string> negative_exponent_form() const {
        const std::string suffix = formatted("E%d", number_.exponent);
        const int count = std::min(room_ - 1 - length_of(suffix), number_.significant_length());
        if (count < 1)
            return stars();
        const std::optional<std::string> digits = rounded_digits(number_, 0, count);
        if (!digits)
            return std::nullopt;
        const std::string text = sign_ + "." + *digits + suffix;
        return layout_.unpadded ? text : str_pad_blank(text, layout_.width);
    }

    int shown_decimals() const {
        if (!has_point())
            return 0;
        const int room = room_ - integer_digits() - 1;
        const int wanted = layout_.wide_fractions && integer_digits() == 0 ? room : layout_.decimals;
        return std::clamp(is_tiny() ? std::min(wanted, tiny_decimals()) : wanted, 0, room);
    }

    std::optional<std::string> fixed_form() const {
        const int decimals = shown_decimals();
        const int count = integer_digits() + decimals;
        const bool spare_cell = count + (has_point() ? 1 : 0) < room_;
        std::optional<std::string> digits =
            rounded_digits(number_, number_.exponent - integer_digits(), number_.exponent + decimals);
        if (!digits && (layout_.unpadded || !spare_cell))
            return std::nullopt;

        std::string text = digits.value_or("1" + repeated('0', count));
        if (text.empty() && spare_cell)
            text = "0";
        if (has_point()) {
            text.insert(text.end() - decimals, '.');
            if (layout_.blank_trailing_zeros)
                text = str_pad_blank(text.substr(0, text.find_last_not_of('0') + 1), length_of(text));
        }
        return aligned(sign_ + text, layout_);
    }

    const NumberLayout& layout_;
    std::string sign_;
    int room_; ///< The width without the sign.
    Decimal number_;
};

} // namespace

std::string numconv_put_real(double value, const NumberLayout& layout) {
    if (!std::isfinite(value))
        return repeated('*', layout.width);
    return RealWriter(value, layout).write();
}

std::string numconv_put_long(std::int32_t value, const NumberLayout& layout) {
    const std::string text = sign_of(value < 0, layout) + std::to_string(std::abs(std::int64_t{value}));
    if (length_of(text) > layout.width)
        return numconv_put_real(value, layout);
    return aligned(text, layout);
}

} // namespace nuv
