#pragma once

#include <initializer_list>
#include <optional>
#include <string>

/// Numbers as graphs show them.
namespace nuv::grafwin {

/// The general format: at most 7 significant digits, no trailing zeros, no zero before the point (".5", "2", "12.25").
/// A value that rounds to a whole number without being one keeps its point ("2.").
std::string format_number(double value);

/// A fixed format of numbers: a field width and a number of decimals.
struct NumberFormat {
    int width = 0;
    int decimals = 0;

    bool operator==(const NumberFormat&) const = default;
};

/// The format of a format code: ten times the width plus the decimals, or 0 for the general format, which gives none.
std::optional<NumberFormat> number_format_spec(int format_code);

/// A value of an axis. The format code is 0 for the general format, else ten times the width plus the decimals.
std::string format_axis_value(double value, int format_code);

/// Coordinates in the general format, like "(1,2.5)".
std::string format_point(std::initializer_list<double> coordinates);

} // namespace nuv::grafwin
