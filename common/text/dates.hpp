#pragma once

#include "platform/machine/clock.hpp"

#include <cstdint>
#include <string>

namespace nuv {

/// How the user's country writes dates and times; month, day and year with "/" and ":" where it does not tell.
machine::CountryFormat date_load_country();

/// A file's date word as three two-digit numbers in the country's order, such as "03/15/91".
std::string date_format_dos(std::uint16_t date, const machine::CountryFormat& country);

/// A file's time word as hours and minutes, such as " 9:05".
std::string time_format_dos(std::uint16_t time, const machine::CountryFormat& country);

} // namespace nuv
