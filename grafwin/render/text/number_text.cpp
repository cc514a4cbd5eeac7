#include "grafwin/render/text/number_text.hpp"

#include "common/text/numbers.hpp"
#include "common/text/strings.hpp"

#include <cmath>

namespace nuv::grafwin {

std::string format_number(double value) {
    constexpr NumberLayout general{
        .width = 15, .decimals = 6, .bare_integers = true, .unpadded = true, .wide_fractions = true};
    constexpr double smallest_shown = 1e-10;

    // The field has too few decimals for the digits of a smaller value.
    if (value != 0 && std::abs(value) < smallest_shown)
        return formatted("%G", value);

    std::string text = numconv_put_real(value, general);
    // The point stays, so that a value that only rounds to a whole number shows it was not one.
    if (text.find('.') != std::string::npos)
        text.erase(text.find_last_not_of('0') + 1);
    return text;
}

std::optional<NumberFormat> number_format_spec(int format_code) {
    if (format_code == 0)
        return std::nullopt;
    return NumberFormat{.width = format_code / 10, .decimals = format_code % 10};
}

std::string format_axis_value(double value, int format_code) {
    const std::optional<NumberFormat> format = number_format_spec(format_code);
    return format ? formatted("%*.*f", format->width, format->decimals, value) : format_number(value);
}

std::string format_point(std::initializer_list<double> coordinates) {
    std::string text;
    for (const double coordinate : coordinates) {
        text += text.empty() ? '(' : ',';
        text += format_number(coordinate);
    }
    return text + ')';
}

} // namespace nuv::grafwin
