#include "common/text/numbers.hpp"
#include "common/text/strings.hpp"

#include <algorithm>
#include <bit>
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

std::string aligned(const std::string& text, const NumberLayout& layout, char fill = ' ') {
    return layout.unpadded ? text : repeated(fill, layout.width - length_of(text)) + text;
}

NumberText shaped(std::string text, NumberForm form, const NumberLayout& layout) {
    const std::size_t point = text.find('.');
    const int point_cell = form == NumberForm::Fixed && point != std::string::npos ? static_cast<int>(point) + 1 : 0;
    const int advance = layout.unpadded && !layout.advance_full_width ? length_of(text) : layout.width;
    return {std::move(text), form, point_cell, advance};
}

/// A missing value's code as the conversion tells it apart.
int shown_code(std::int32_t negated_code) {
    const int code = -negated_code;
    return code >= 1 && code <= 999 ? (code <= 5 ? code : 1) : 0;
}

std::string missing_mark(int code, const NumberLayout& layout) {
    const char mark = code == 1 ? '-' : code == 2 ? '.' : code == 3 ? ' ' : code == 4 ? layout.own_mark : '*';
    if (code != 1)
        return repeated(mark, layout.width);
    std::string text = repeated(' ', layout.width);
    // The two middle cells; a field of one cell has only the second of them.
    for (const int cell : {layout.width / 2 - 1, layout.width / 2})
        if (cell >= 0 && cell < layout.width)
            text[static_cast<std::size_t>(cell)] = mark;
    return text;
}

/// Lays one number out. Each form gives nothing when rounding makes the number a digit longer than it has room for.
class RealWriter {
public:
    RealWriter(double value, const NumberLayout& layout)
        : layout_(layout), sign_(sign_of(value < 0, layout)), room_(layout.width - length_of(sign_)),
          number_(to_decimal(std::abs(value), layout.significant_digits)) {}

    NumberText write() {
        for (;;) {
            if (std::optional<NumberText> text = best_form())
                return *text;
            number_ = {"1" + repeated('0', length_of(number_.digits) - 1), number_.exponent + 1};
        }
    }

private:
    int integer_digits() const { return std::max(number_.exponent, 0); }
    bool has_point() const { return !layout_.bare_integers || number_.exponent < number_.significant_length(); }
    bool is_tiny() const { return layout_.negative_exponents && number_.exponent < 0; }
    int tiny_decimals() const { return number_.significant_length() - number_.exponent; }
    NumberText stars() const { return shaped(repeated('*', layout_.width), NumberForm::Marked, layout_); }
    bool zero_filled() const { return layout_.bare_integers && layout_.zero_fill && sign_.empty(); }

    std::optional<NumberText> best_form() const {
        if (room_ < integer_digits() + (has_point() ? 1 : 0))
            return exponent_form();
        if (is_tiny() && room_ < tiny_decimals() + 1)
            return negative_exponent_form();
        return fixed_form();
    }

    std::optional<NumberText> exponent_form() const {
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
        return shaped(aligned(sign_ + *digits + suffix(), layout_), NumberForm::Exponent, layout_);
    }

    std::optional<NumberText> negative_exponent_form() const {
        const std::string suffix = formatted("E%d", number_.exponent);
        const int count = std::min(room_ - 1 - length_of(suffix), number_.significant_length());
        if (count < 1)
            return stars();
        const std::optional<std::string> digits = rounded_digits(number_, 0, count);
        if (!digits)
            return std::nullopt;
        const std::string text = sign_ + "." + *digits + suffix;
        return shaped(layout_.unpadded ? text : str_pad_blank(text, layout_.width), NumberForm::NegativeExponent,
                      layout_);
    }

    int shown_decimals() const {
        if (!has_point())
            return 0;
        const int room = room_ - integer_digits() - 1;
        const int wanted = layout_.wide_fractions && integer_digits() == 0 ? room : layout_.decimals;
        return std::clamp(is_tiny() ? std::min(wanted, tiny_decimals()) : wanted, 0, room);
    }

    std::optional<NumberText> fixed_form() const {
        const int decimals = shown_decimals();
        const int count = integer_digits() + decimals;
        const bool spare_cell = count + (has_point() ? 1 : 0) < room_;
        std::optional<std::string> digits =
            rounded_digits(number_, number_.exponent - integer_digits(), number_.exponent + decimals);
        if (!digits && (layout_.unpadded || !spare_cell))
            return std::nullopt;

        std::string text = digits.value_or("1" + repeated('0', count));
        if (has_point()) {
            text.insert(text.end() - decimals, '.');
            if (layout_.blank_trailing_zeros)
                text = str_pad_blank(text.substr(0, text.find_last_not_of('0') + 1), length_of(text));
        }
        return shaped(aligned(sign_ + text, layout_, zero_filled() ? '0' : ' '), NumberForm::Fixed, layout_);
    }

    const NumberLayout& layout_;
    std::string sign_;
    int room_; ///< The width without the sign.
    Decimal number_;
};

} // namespace

double numconv_make_missing(int code) {
    const auto low = static_cast<std::uint32_t>(-std::clamp(code, 1, 999));
    return std::bit_cast<double>(std::uint64_t{0xFFFF'FFFF} << 32 | low);
}

int numconv_missing_code(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (bits >> 32 != 0xFFFF'FFFF)
        return 0;
    return shown_code(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
}

double numconv_float_to_double(float value) {
    const int code = shown_code(std::bit_cast<std::int32_t>(value));
    return code == 0 ? value : numconv_make_missing(-std::bit_cast<std::int32_t>(value));
}

NumberText numconv_put_real(double value, const NumberLayout& layout) {
    if (const int code = numconv_missing_code(value))
        return shaped(missing_mark(code, layout), NumberForm::Marked, {.width = layout.width});
    if (!std::isfinite(value))
        return shaped(repeated('*', layout.width), NumberForm::Marked, {.width = layout.width});
    return RealWriter(value, layout).write();
}

NumberText numconv_put_long(std::int32_t value, const NumberLayout& layout) {
    const std::string text = sign_of(value < 0, layout) + std::to_string(std::abs(std::int64_t{value}));
    if (length_of(text) > layout.width)
        return numconv_put_real(static_cast<double>(value), layout);
    const bool zero_filled = layout.zero_fill && text.front() != '-' && text.front() != '+';
    return shaped(aligned(text, layout, zero_filled ? '0' : ' '), NumberForm::Fixed, layout);
}

} // namespace nuv
