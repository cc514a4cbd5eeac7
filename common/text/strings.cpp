#include "common/text/strings.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace nuv {

namespace {

std::size_t as_size(int width) {
    return static_cast<std::size_t>(std::max(width, 0));
}

} // namespace

std::string formatted(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(as_size(length), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string_view str_skip_blanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view str_trim_right(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view str_trim(std::string_view text) {
    return str_trim_right(str_skip_blanks(text));
}

bool str_is_blank(std::string_view text) {
    return str_skip_blanks(text).empty();
}

std::string str_pad_blank(std::string_view text, int width) {
    std::string padded(text);
    padded.resize(as_size(width), ' ');
    return padded;
}

std::string str_right_justify(std::string_view text, int width) {
    text = text.substr(0, as_size(width));
    return std::string(as_size(width) - text.size(), ' ').append(text);
}

std::string str_centre(std::string_view text, int width) {
    text = text.substr(0, as_size(width));
    return std::string((as_size(width) - text.size()) / 2, ' ').append(text);
}

std::string str_upper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), to_upper);
    return upper;
}

std::string str_lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), to_lower);
    return lower;
}

bool str_equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, to_upper, to_upper);
}

std::string_view str_in(std::span<const char> buffer) {
    const std::string_view whole(buffer.data(), buffer.size());
    return whole.substr(0, whole.find('\0'));
}

std::string two_digits(int number) {
    const int held = std::clamp(number, 0, 99);
    return {static_cast<char>('0' + held / 10), static_cast<char>('0' + held % 10)};
}

} // namespace nuv
