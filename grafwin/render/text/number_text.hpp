#pragma once

#include <initializer_list>
#include <string>

/// Numbers as graphs show them.
namespace nuv::grafwin {

/// The general format: at most 7 significant digits, no trailing zeros, no zero before the point (".5", "2", "12.25").
/// A value that rounds to a whole number without being one keeps its point ("2.").
std::string format_number(double value);

/// A value of an axis. The format code is 0 for the general format, else ten times the width plus the decimals.
std::string format_axis_value(double value, int format_code);

/// Coordinates in the general format, like "(1,2.5)".
std::string format_point(std::initializer_list<double> coordinates);

} // namespace nuv::grafwin
